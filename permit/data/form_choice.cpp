/*
 * Decides which forms are printed and in how many copies. The table formTraits gives each form the
 * one need that must be met and, for some, the field that counts its copies. SwitchForm sets the
 * print flag and that count together, so a form that is off has no copies left.
 */
#include "permit/data/form_choice.h"

#include <algorithm>

#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "permit/lib/form_titles.h"

namespace zu::data {
namespace {

struct FormTraits {
    FormNeed need;
    // Points to the count in the study, and is null for a form without copies.
    int StudyBlock::*copies = nullptr;
};

// The rows stand in the order of PermitForm, which picks them by position.
constexpr PermitFormTable<FormTraits> formTraits = {{{
    {FormNeed::Title},
    {FormNeed::Engineers},
    {FormNeed::Engineers},
    {FormNeed::ConcreteEngineer},
    {FormNeed::Fees},
    {FormNeed::Title},
    {FormNeed::Budget, &StudyBlock::depositCopies},
    {FormNeed::OwnerName, &StudyBlock::infoCopies},
    {FormNeed::StaticEngineer},
    {FormNeed::ThermalEngineer},
    {FormNeed::Fees},
}}};

constexpr int mostCopies = 2;

bool IsMet(const StudyBlock& study, FormNeed need) {
    const auto isAssigned = [&](StudyKind kind) { return study[kind].engineerAssignment.namesAnybody(); };
    switch (need) {
    case FormNeed::Title: return !study.projectTitle.empty();
    case FormNeed::Engineers: return std::ranges::any_of(allStudyKinds, isAssigned);
    case FormNeed::ConcreteEngineer: return study.concreteEngineer != nobody;
    case FormNeed::Fees: return HasFees(study);
    case FormNeed::Budget: return BudgetWithModification(study) != 0;
    case FormNeed::OwnerName: return !study.ownerName.empty();
    case FormNeed::StaticEngineer: return isAssigned(StudyKind::Static);
    case FormNeed::ThermalEngineer: return isAssigned(StudyKind::ThermalInsulation);
    }
    // Reached only by a value that is none of the enumerators.
    return false;
}

void SwitchForm(StudyBlock& study, PermitForm form, bool on) {
    study.printForm[form] = on;
    if (const auto copies = formTraits[form].copies) study.*copies = on ? mostCopies : 0;
}

}  // namespace

std::optional<FormNeed> UnmetNeedOf(const StudyBlock& study, PermitForm form) {
    const FormNeed need = formTraits[form].need;
    if (IsMet(study, need)) return std::nullopt;
    return need;
}

void ChooseDefaultForms(StudyBlock& study) {
    for (const PermitForm form : allPermitForms) {
        // Every form is set anew, on or off, so earlier choices and copy counts are overwritten.
        SwitchForm(study, form, form != PermitForm::InformationSheet && !UnmetNeedOf(study, form));
    }
}

void CycleForm(StudyBlock& study, PermitForm form) {
    // A form without copies gives no value here, which never equals 2, so the pointer used below
    // is not null. A form with copies goes from 2 to 1 with its flag still on, then to 0 and off,
    // and the next choice brings it back to 2.
    if (CopiesOf(study, form) == mostCopies) {
        --(study.*formTraits[form].copies);
    } else {
        SwitchForm(study, form, !study.printForm[form]);
    }
}

std::optional<int> CopiesOf(const StudyBlock& study, PermitForm form) {
    if (const auto copies = formTraits[form].copies) return study.*copies;
    return std::nullopt;
}

}  // namespace zu::data
