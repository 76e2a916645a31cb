#include "dues/dues/fee_figures.h"

#include "core/lib/study/fee_constants.h"

namespace zu::dues {

AreaTotals ComputeAreaTotals(const StudyBlock& study) {
    Unrounded area = 0;
    for (const SpaceUseRow& row : study.spaceUseTable) {
        if (row.useBudget != 0) area += row.useArea;
    }
    return {area, BudgetOf(study, allSpaceKinds)};
}

StaticBudgetParts SplitStaticBudget(Single budget) {
    return {RoundToUnit(budget * splitStaticShare), RoundToUnit(budget * (1 - splitStaticShare))};
}

StaticFeeParts SplitStaticFee(Single fee) {
    const Single withoutCheck = RoundToUnit(fee / seismicFactor);
    return {withoutCheck, fee - withoutCheck};
}

}  // namespace zu::dues
