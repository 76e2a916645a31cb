#pragma once

#include "core/lib/base/cents.h"
#include "core/lib/study/study_block.h"

// The few figures of the fee sheet that the study does not hold.

namespace zu::dues {

/// The last line of the budget by area, which counts the kinds of space that have a budget: the sums of the
/// areas and budgets as their lines print them, with two decimals and whole.
struct AreaTotals {
    Cents area;
    Cents budget;
};

AreaTotals ComputeAreaTotals(const StudyBlock& study);

/// The static budget of a special foundation. Each part is rounded, so together they may exceed it by 1.
struct StaticBudgetParts {
    Single superstructure;
    Single foundation;
};

StaticBudgetParts SplitStaticBudget(Single budget);

struct StaticFeeParts {
    Single withoutCheck;
    Single seismicCheck;
};

/// How much of a static study fee the antiseismic check accounts for.
StaticFeeParts SplitStaticFee(Single fee);

}  // namespace zu::dues
