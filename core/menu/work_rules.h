#pragma once

#include "core/lib/files/settings_file.h"
#include "core/lib/study/study_block.h"

namespace zu::menu {

// Choosing a kind of work or a special case brings back the kept coefficients, since the choice before
// it may have exempted the study from IKA.

/// New building, addition, alterations, and new building again.
void NextBuildingKind(StudyBlock& study, const Settings& kept);

/// The fees of another case are cleared. Law 1337/83 leaves the coefficients to ZU-LEGAL.
void SetSpecialCase(StudyBlock& study, SpecialCase specialCase, const Settings& kept);

/// Completes a modification of the study. Without a budget there is none.
void SetModificationBudget(StudyBlock& study, Single modificationBudget);

/// Completes a change of use, whose three amounts the study already holds.
void ApplyChangeOfUse(StudyBlock& study, const Settings& kept);

}  // namespace zu::menu
