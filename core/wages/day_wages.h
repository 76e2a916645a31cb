#pragma once

#include "core/lib/study/study_block.h"

namespace zu::wages {

struct DayWageWarnings {
    /// There are auxiliary areas, and no building that they could belong to.
    bool auxiliaryAreasLeftOut = false;
    /// After the deductions no day-wage is left.
    bool countNotPositive = false;
};

/// Fills `dayWageTable` and `workDayWages` from the areas. A work that pays no IKA has no day-wages, even
/// with an analytic budget, whose day-wages otherwise stay as they were typed.
DayWageWarnings ComputeDayWages(StudyBlock& study);

}  // namespace zu::wages
