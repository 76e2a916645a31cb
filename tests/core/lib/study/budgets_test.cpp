#include "core/lib/study/budgets.h"

#include <functional>

#include "tests/support/office_test.h"

namespace zu {
namespace {

/// In `specialBuildingNames`.
constexpr int roofReplacement = 25;

void GiveRoof(StudyBlock& study, SpaceKind kind, Single budget) {
    study.spaceUseNames[kind] = Left(specialBuildingNames[roofReplacement], 27);
    study[kind].useBudget = budget;
}

TEST(DefaultPartialBudgets, TakeTheLastRoofAsStaticAndInsulateNoAuxiliarySpace) {
    struct Case {
        const char* what;
        std::function<void(StudyBlock&)> change;
        Single staticBudget, insulationBudget;
    };
    // 100000 with 10000 of auxiliary spaces: 30 % of it for the frame, 5 % of 90000 for the insulation.
    const Case cases[] = {
        {"no roof", [](StudyBlock&) {}, 30000, 4500},
        // 30 % of 70000, and the roof whole.
        {"the last of two roofs",
         [](StudyBlock& study) {
             GiveRoof(study, SpaceKind::Special1, 20000);
             GiveRoof(study, SpaceKind::Special3, 30000);
         },
         51000, 4500},
        {"a negative additional budget",
         [](StudyBlock& study) { study[SpaceKind::AdditionalBudget].useBudget = -5000; }, 30000, 4500},
        {"a positive additional budget",
         [](StudyBlock& study) { study[SpaceKind::AdditionalBudget].useBudget = 5000; }, 30000, 4250},
        // A deduction that leaves less than the auxiliary spaces, or a budget cleared while the areas
        // stand, leaves nothing to insulate.
        {"a budget below the auxiliary spaces", [](StudyBlock& study) { study.budget = 8000; }, 2400, 0},
        {"a budget cleared", [](StudyBlock& study) { study.budget = 0; }, 0, 0},
        {"a demolition", [](StudyBlock& study) { study.demolition = true; }, 7, 7},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StudyBlock study = FreshStudy();
        study.budget = 100000;
        study[SpaceKind::Auxiliary].useBudget = 10000;
        for (StudyKindRow& row : study.studyKindTable) row.kindBudget = 7;
        each.change(study);
        DefaultPartialBudgets(study);
        // 0.3 and 0.05 are singles, a little above.
        EXPECT_NEAR(study[StudyKind::Static].kindBudget, each.staticBudget, 0.01);
        EXPECT_NEAR(study[StudyKind::ThermalInsulation].kindBudget, each.insulationBudget, 0.01);
    }
}

TEST(UnlikelyBudget, IsOneBelowThirtyButNotNothing) {
    const std::pair<Single, bool> cases[] = {
        {0, false}, {1, true}, {29.5, true}, {30, false}, {100000, false}};
    for (const auto& [budget, unlikely] : cases) EXPECT_EQ(IsUnlikelyBudget(budget), unlikely) << budget;
}

}  // namespace
}  // namespace zu
