#pragma once

#include "core/lib/study/study_block.h"

namespace zu::wages {

struct DayWageWarnings {
    /// There are auxiliary areas, and no building that they could belong to.
    bool auxiliaryAreasLeftOut = false;
    /// After the deductions no day-wage is left.
    bool countNotPositive = false;
};

/// Fills `dayWageTable` and `workDayWages` from the areas. The day-wages of an analytic budget stay as
/// they were typed.
DayWageWarnings ComputeDayWages(StudyBlock& study);

}  // namespace zu::wages
