#pragma once

#include <optional>

#include "core/lib/study/study_block.h"

namespace zu::data {

/// What a form cannot be filled in without.
enum class FormNeed {
    Title = 1,
    Engineers,
    ConcreteEngineer,
    Fees,
    Budget,
    OwnerName,
    StaticEngineer,
    ThermalEngineer
};

std::optional<FormNeed> UnmetNeedOf(const StudyBlock& study, PermitForm form);

/// Chooses every form that the study can fill in, but for the information sheet.
void ChooseDefaultForms(StudyBlock& study);

/// Switches a form on or off. One that comes in copies goes from two to one, and then off.
void CycleForm(StudyBlock& study, PermitForm form);

/// Nothing for a form that is only ever printed once.
std::optional<int> CopiesOf(const StudyBlock& study, PermitForm form);

}  // namespace zu::data
