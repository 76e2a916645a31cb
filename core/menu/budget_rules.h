#pragma once

#include "core/lib/study/study_block.h"

namespace zu::menu {

/// Clears the budget, the areas and all that was worked out from them.
void ResetBudget(StudyBlock& study);

/// Clears every area with its budget, the plot and the day-wages.
void ClearAreasAndDayWages(StudyBlock& study);

/// After a new analytic budget or a change of use: no fees, and the default partial budgets.
void ClearFeesAfterBudget(StudyBlock& study);

}  // namespace zu::menu
