/*
 * Keeps the partial budgets in step with the fees that depend on them. A changed budget drops the
 * fees of its kind and has the programming fee computed again. Default shares are worked out on a
 * copy of the study, for comparison or for taking over the kinds that differ.
 */
#include "core/split/partial_budget_rules.h"

#include <algorithm>

#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"

namespace zu::split {
namespace {

/// A square metre of open space costs this share of one of the building.
constexpr Single openSpaceShare = 0.05;

// Takes the study by value, so the caller's budgets stay untouched.
StudyBlock WithDefaultPartialBudgets(StudyBlock study) {
    DefaultPartialBudgets(study);
    return study;
}

}  // namespace

void SetPartialBudget(StudyBlock& study, StudyKind kind, Single budget) {
    study[kind].kindBudget = budget;
    ClearKindFees(study[kind]);
    ComputeProgrammingFee(study);
}

bool HasDefaultPartialBudgets(const StudyBlock& study) {
    return WithDefaultPartialBudgets(study).studyKindTable == study.studyKindTable;
}

void RestoreDefaultPartialBudgets(StudyBlock& study) {
    const StudyBlock defaults = WithDefaultPartialBudgets(study);
    for (const StudyKind kind : allStudyKinds) {
        if (study[kind].kindBudget != defaults[kind].kindBudget) {
            SetPartialBudget(study, kind, defaults[kind].kindBudget);
        }
    }
}

bool CanPriceOpenSpace(const StudyBlock& study) {
    // The area is tested because the pricing divides by it.
    return study.areaBudget != 0 && AreaOf(study, allSpaceKinds) != 0;
}

void PriceOpenSpace(StudyBlock& study, Single plotArea) {
    study.uncoveredArea = plotArea - study.builtCoverage;
    study.openSpaceArea = std::min(study.uncoveredArea, study.maxCoverage);
    const Single buildingArea = AreaOf(study, allSpaceKinds);
    StudyKindRow& landscaping = study[StudyKind::Landscaping];
    // With 250 m² of open space, a budget of 1,000,000 and a building of 400 m², the landscaping
    // budget is 250 * 0.05 * 1,000,000 / 400 = 31,250.
    landscaping.kindBudget = RoundToUnit(study.openSpaceArea * openSpaceShare * study.budget / buildingArea);
    ClearFeeAmounts(landscaping);
    ComputeProgrammingFee(study);
}

}  // namespace zu::split
