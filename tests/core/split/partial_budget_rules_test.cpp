/*
 * Checks how a kind's own budget is replaced and how the open space of a plot is priced into the
 * landscaping budget. Both drop the fees that rested on the old budget, and the programming fee
 * has to follow.
 */
#include "core/split/partial_budget_rules.h"

#include "core/lib/study/fees.h"
#include "tests/support/office_test.h"

namespace zu::split {
namespace {

TEST(PartialBudgets, ANewOneClearsEveryFigureOfItsKind) {
    StudyBlock study = FreshStudy();
    study[StudyKind::Plumbing] = {30000, 1650, 1596, 2, {}, {}, 5.5, 3.8, 31.0723};
    SetPartialBudget(study, StudyKind::Plumbing, 8000);
    // The category alone survives: percentages and root belong to the old budget.
    EXPECT_EQ(study[StudyKind::Plumbing], (StudyKindRow{8000, 0, 0, 2}));
}

TEST(PartialBudgets, TheOpenSpaceIsPricedOnlyForABudgetByArea) {
    StudyBlock study = FreshStudy();
    EXPECT_FALSE(CanPriceOpenSpace(study));
    study[SpaceKind::Shops].useArea = 1200;
    EXPECT_FALSE(CanPriceOpenSpace(study));
    // The price per m² is areaBudget divided by the total area, so both must be there.
    study.areaBudget = 500000;
    EXPECT_TRUE(CanPriceOpenSpace(study));
    study[SpaceKind::Shops].useArea = 0;
    EXPECT_FALSE(CanPriceOpenSpace(study));
}

TEST(PartialBudgets, TheOpenSpaceTakesTheLandscapingFeesAwayFromTheProgramming) {
    StudyBlock study = FreshStudy();
    study.lambda = 1;
    study.budget = study.areaBudget = 500000;
    study[SpaceKind::Shops].useArea = 1200;
    study.builtCoverage = 400;
    study.maxCoverage = 700;
    study[StudyKind::Architectural].studyFee = 40000;
    study[StudyKind::Landscaping] = {700, 70, 40, 5, {}, {}, 9.2, 5.3, 10};
    ComputeProgrammingFee(study);
    // The base is the building's 500000 plus the landscaping budget of 700.
    EXPECT_EQ(study.programmingBase, 500700);

    // 601 m² × 0.05 × 500000 / 1200 = 12520.83
    PriceOpenSpace(study, 1001);
    EXPECT_EQ(study.uncoveredArea, 601);
    EXPECT_EQ(study.openSpaceArea, 601);
    // The percentages and the root stay here, unlike in SetPartialBudget; the two fees go.
    EXPECT_EQ(study[StudyKind::Landscaping], (StudyKindRow{12521, 0, 0, 5, {}, {}, 9.2, 5.3, 10}));
    EXPECT_EQ(study.programmingBase, 500000);
}

}  // namespace
}  // namespace zu::split
