/*
 * Checks the municipality's contribution before rounding, on a worked study that each row changes
 * in a few respects. The budget is passed as an argument, while the exemption and the
 * circumstances that decide on the threshold are read from the study.
 */
#include "core/lib/study/contributions.h"

#include "tests/support/worked_study.h"

namespace zu {
namespace {

using Change = void (*)(StudyBlock&);

void Addition(StudyBlock& study) {
    study.buildingKind = BuildingKind::Addition;
}

// The exemption comes off before the threshold: (100000 - 5000 - 293) x 0.005 = 473.535. A budget
// of 1000 with 800 exempt leaves 200, below 293, so the result is 0 and not a negative sum.
TEST(Municipality, TakesHalfAPercentOfTheBudgetAboveTheThresholdOfAFirstBuilding) {
    const struct {
        const char* name;
        Single budget, exemption;
        Change change;
        Single expected;
    } cases[] = {
        // clang-format off
        {"a first building", 100000, 0, [](StudyBlock&) {}, 498.535},
        {"at the threshold", 293, 0, [](StudyBlock&) {}, 0},
        {"a euro above it", 294, 0, [](StudyBlock&) {}, 0.005},
        {"an exemption in part", 100000, 5000, [](StudyBlock&) {}, 473.535},
        // The budget is above the threshold, what the exemption leaves is not.
        {"an exemption that takes the budget below the threshold", 1000, 800, [](StudyBlock&) {}, 0},
        {"an addition, from the first euro", 1000, 0, Addition, 5},
        {"an addition, less the exemption", 1000, 800, Addition, 1},
        {"a second building on the plot", 1000, 0, [](StudyBlock& s) { s.otherBuildingOnPlot = true; }, 5},
        {"a modification with more area", 1000, 0,
         [](StudyBlock& s) { s.specialCase = SpecialCase::ModificationMoreArea; }, 5},
        {"a threshold of 99839.75 drachmae", 100000, 0, [](StudyBlock& s) { s.startingPrice = 15000; },
         0.80125},
        {"at that threshold", 99839.75, 0, [](StudyBlock& s) { s.startingPrice = 15000; }, 0},
        {"not due", 100000, 0, [](StudyBlock& s) { s.municipalityDue = false; }, 0},
        // 0.5 % of 34074998 drachmae is 170374.99; a single holds 34075000 there, which would give 170375.
        {"what the exemption leaves, unrounded", 34'075'000, 2,
         [](StudyBlock& s) { s.startingPrice = 15000; s.buildingKind = BuildingKind::Addition; }, 170374.99},
        // clang-format on
    };
    // The rows with a starting price of 15000 count in drachmae, where the threshold is 293 x
    // 340.75 = 99839.75, and 100000 gives 160.25 x 0.005 = 0.80125.
    for (const auto& [name, budget, exemption, change, expected] : cases) {
        StudyBlock study = WorkedStudy();
        study.ownerExemption = exemption;
        change(study);
        EXPECT_EQ(MunicipalityBeforeRounding(study, budget), expected) << name;
    }
}

}  // namespace
}  // namespace zu
