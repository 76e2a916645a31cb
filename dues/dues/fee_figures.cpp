/*
 * Works out the fee sheet's area totals and the two-way splits of a static budget and a static
 * fee, without changing the study.
 */
#include "dues/dues/fee_figures.h"

#include "core/lib/study/fee_constants.h"

namespace zu::dues {

AreaTotals ComputeAreaTotals(const StudyBlock& study) {
    AreaTotals totals;
    for (const SpaceUseRow& row : study.spaceUseTable) {
        if (row.useBudget == 0) continue;
        totals.area += Cents::Of(row.useArea);
        totals.budget += Cents::OfWhole(row.useBudget);
    }
    return totals;
}

StaticBudgetParts SplitStaticBudget(Single budget) {
    return {RoundToUnit(budget * splitStaticShare), RoundToUnit(budget * (1 - splitStaticShare))};
}

StaticFeeParts SplitStaticFee(Single fee) {
    // The second part takes the remainder, so rounding the first loses nothing.
    const Single withoutCheck = RoundToUnit(fee / seismicFactor);
    return {withoutCheck, fee - withoutCheck};
}

}  // namespace zu::dues
