/*
 * Checks the fees of a study from their constants up to the printed totals: the coefficients taken
 * from the budget and λ, the programming, demolition and out-of-seat fees, the clearing of fees
 * when the budget changes, and the sums. The functions that compute or clear fees write their
 * results into the study they are given, so the tests fill in budget, λ and earlier fees first and
 * read the fields afterwards. The last two tests use drachma amounts large enough for single
 * precision to lose a unit, which shows where a sum is rounded too early.
 */
#include "core/lib/study/fees.h"

#include <functional>

#include "core/lib/study/fee_constants.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

// The study's constants depend on the kind as well as the category: category 4 has 2.4 and 43 for
// Architectural but 3.7 and 35 for Static. In these rows the supervision's follow the category
// alone, 2 and 28 for both.
TEST(FeeConstants, AreThoseOfTheGroupAndTheCategory) {
    using enum StudyKind;
    struct Case {
        StudyKind kind;
        Single category;
        // a + b k for the study, c + d k for the supervision.
        Single a, b, c, d;
    };
    const Case cases[] = {
        {Architectural, 1, 0.8, 29, 1.1, 20}, {Architectural, 2, 1, 36, 1.3, 25},
        {Architectural, 3, 1.8, 48, 1.3, 25}, {Architectural, 4, 2.4, 43, 2, 28},
        {Landscaping, 5, 2.9, 63, 1.5, 38},   {Static, 1, 2, 26, 1.1, 20},
        {Static, 2, 2.4, 28, 1.3, 25},        {Static, splitStaticCategory, 3, 37, 1.3, 25},
        {Static, 4, 3.7, 35, 2, 28},          {Plumbing, 1, 1.5, 20, 1.1, 20},
        {Electrical, 2, 2, 35, 1.3, 25},      {Heating, 3, 2.3, 45, 1.3, 25},
        {FuelGas, 4, 2.5, 45, 2, 28},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << NumberOf(each.kind) << ", category " << each.category);
        const FeeConstants constants = FeeConstantsOf(each.kind, each.category);
        EXPECT_EQ(constants.study.base, each.a);
        EXPECT_EQ(constants.study.slope, each.b);
        EXPECT_EQ(constants.supervision.base, each.c);
        EXPECT_EQ(constants.supervision.slope, each.d);
    }
}

// 230000 with a λ of 0.23 is 230000 / 230 = 1000, whose cube root is 10, hence 0.1. A budget of 0
// or less, or a λ of 0, gives 1000 instead of a division by zero or the root of a negative number.
TEST(FeeCoefficient, IsTheInverseCubeRootOfTheBudgetInThousandsOfLambda) {
    const std::tuple<Single, Single, double> cases[] = {
        {1e6, 1, 0.1}, {230000, 0.23, 0.1}, {0, 1, 1000}, {-50, 1, 1000}, {1000, 0, 1000},
    };
    for (const auto& [budget, lambda, coefficient] : cases) {
        EXPECT_NEAR(FeeCoefficient(budget, lambda), coefficient, 1e-6) << budget << " with λ " << lambda;
    }
}

// The study fee takes both rates, 15.10 + 1.82 = 16.92 per mille, and the supervision fee only the
// 15.10. The architectural fees decide whether there is anything to charge, but their amounts,
// 5000 and 4000, do not enter the results.
TEST(ProgrammingFee, IsPerMilleOfTheBudgetAndRidesOnTheArchitecturalFees) {
    using Change = std::function<void(StudyBlock&)>;
    struct Case {
        const char* what;
        Change change;
        Single programmingPerMille, documentsPerMille, studyFee, supervisionFee;
    };
    // λ = 0.23 and 100000: k₂ = 1 / ∛43.478 = 0.28439 and k₁ = 1 / ∛434.78 = 0.13200, so
    // 2.30 + 12.797 and 0.50 + 1.3200, and 16.92 and 15.10 per mille of the budget.
    const Case cases[] = {
        {"a new building", [](StudyBlock&) {}, 15.1_s, 1.82_s, 1692, 1510},
        {"with the alterations",
         [](StudyBlock& study) {
             // The budget of the alterations counts with that of the new part: 60000 + 40000 makes
             // the same 100000, and so the same fees.
             study.budget = 60000;
             study.modificationBudget = 40000;
         },
         15.1_s, 1.82_s, 1692, 1510},
        // 1510 × 1.25 = 1887.5
        {"supervised 75 to 150 km away",
         [](StudyBlock& study) {
             study[StudyKind::Architectural].supervisionOutOfSeatClass = OutOfSeatClass::To150Km;
         },
         15.1_s, 1.82_s, 1692, 1888},
        {"a new supervisor", [](StudyBlock& study) { study.specialCase = SpecialCase::ChangeOfSupervisor; },
         15.1_s, 1.82_s, 0, 1510},
        {"a study without supervision",
         [](StudyBlock& study) { study[StudyKind::Architectural].supervisionFee = 0; }, 15.1_s, 1.82_s, 1692,
         0},
        {"no architectural fee", [](StudyBlock& study) { ClearFeeAmounts(study[StudyKind::Architectural]); },
         0, 0, 0, 0},
        {"a demolition",
         [](StudyBlock& study) {
             // Only the study fee is cleared. The 4000 of supervision stays, so the zeros come
             // from the demolition and not from a lack of architectural fees.
             study.demolition = true;
             study[StudyKind::Architectural].studyFee = 0;
         },
         0, 0, 0, 0},
        {"no budget", [](StudyBlock& study) { study.budget = 0; }, 0, 0, 0, 0},
        {"no λ yet", [](StudyBlock& study) { study.lambda = 0; }, 0, 0, 0, 0},
        // The root's exponent is the single nearest to a third, which leaves 45 k₂ just below 21.275 here,
        // so 23.57 where an exact third gives 23.58.
        {"a budget on the edge of a cent",
         [](StudyBlock& study) {
             // The fees follow from the rounded rates: (23.57 + 2.69) x 94.63 = 2484.98 gives
             // 2485, and 23.57 x 94.63 = 2230.43 gives 2230.
             study.lambda = 1;
             study.budget = 94630;
         },
         23.57_s, 2.69_s, 2485, 2230},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StudyBlock study = FreshStudy();
        study.lambda = 0.23;
        study.budget = 100000;
        study[StudyKind::Architectural].studyFee = 5000;
        study[StudyKind::Architectural].supervisionFee = 4000;
        // The change comes after the defaults, so that a row can take away a fee or a λ that was
        // just set.
        each.change(study);
        ComputeProgrammingFee(study);
        EXPECT_EQ(study.programmingPerMille, each.programmingPerMille);
        EXPECT_EQ(study.documentsPerMille, each.documentsPerMille);
        EXPECT_EQ(study.programmingStudyFee, each.studyFee);
        EXPECT_EQ(study.programmingSupervisionFee, each.supervisionFee);
    }
}

TEST(DemolitionFee, IsATenthOfTheBudgetAndAtLeastTheMinimum) {
    const std::tuple<Single, Single, OutOfSeatClass, Single> cases[] = {
        // 10000.5, a half upwards
        {100005, 1, OutOfSeatClass::Within40Km, 10001},
        {100005, 1, OutOfSeatClass::To75Km, 10001},
        {100005, 1, OutOfSeatClass::To150Km, 12501},
        {100005, 1, OutOfSeatClass::Beyond150Km, 15002},
        // The minimum is 5000 λ as it stands, cents and all.
        {1000, 0.12345, OutOfSeatClass::Within40Km, 617.25},
    };
    for (const auto& [budget, lambda, distance, fee] : cases) {
        StudyBlock study = FreshStudy();
        study.demolition = true;
        study.budget = budget;
        study.lambda = lambda;
        study[StudyKind::Architectural].supervisionOutOfSeatClass = distance;
        DemolitionFee(study);
        EXPECT_EQ(study[StudyKind::Architectural].supervisionFee, fee) << budget << " with λ " << lambda;
        EXPECT_EQ(study[StudyKind::Architectural].studyFee, 0);
    }
}

TEST(OutOfSeatFee, IsTwoThousandLambdaForEachEngineerAndFollowsLambdaOutsideADemolition) {
    // 246.9
    EXPECT_EQ(OutOfSeatFee(1, 0.12345), 247);

    StudyBlock study = FreshStudy();
    study.outOfSeatCount = 2;
    SetLambda(study, 0.23);
    EXPECT_EQ(study.outOfSeatFee, 920);

    // A demolition has no out-of-seat fee, though it keeps the count of an earlier study.
    study.demolition = true;
    // Setting the flag does not touch the fee computed above, so it is cleared by hand. With two
    // engineers and a λ of 1, SetLambda would otherwise bring 4000 here.
    study.outOfSeatFee = 0;
    SetLambda(study, 1);
    EXPECT_EQ(study.lambda, 1);
    EXPECT_EQ(study.outOfSeatFee, 0);
}

/// A study whose every fee and programming figure is set, and whose programming fee was cancelled.
StudyBlock StudyWithAllFees() {
    StudyBlock study = FreshStudy();
    study.lambda = 1;
    study.budget = 1e6;
    // The values go by position: budget, study fee, supervision fee and category come first, and
    // 6.6 is the study percent. A change in the order of the row's members has to be followed
    // here.
    for (StudyKindRow& row : study.studyKindTable) row = {1e6, 1000, 800, 3, {}, {}, 6.6, 3.8, 10};
    study.programmingStudyFee = 13490;
    study.programmingSupervisionFee = 11990;
    study.programmingPerMille = 11.99;
    study.documentsPerMille = 1.5;
    study.programmingCancelled = true;
    return study;
}

// The percents outlive the fees: 6.6 is still there once the amounts are gone. The topographic fee
// does not depend on the budget and stays, unless feesCapped says that the fees were raised to the
// minimum. Both marks, feesCapped and programmingCancelled, end with the fees they described.
TEST(BudgetedFees, GoWithANewBudgetAndTakeTheTopographicFeeOnlyWhenRaisedToTheMinimum) {
    for (const bool capped : {false, true}) {
        SCOPED_TRACE(capped ? "raised to the minimum" : "as computed");
        StudyBlock study = StudyWithAllFees();
        study.feesCapped = capped;
        ClearBudgetedFees(study);
        for (const StudyKind kind : budgetedStudyKinds) {
            EXPECT_FALSE(study[kind].hasFee()) << NumberOf(kind);
            EXPECT_EQ(study[kind].studyPercent, 6.6_s) << NumberOf(kind);
        }
        EXPECT_EQ(study[StudyKind::Topographical].hasFee(), !capped);
        EXPECT_EQ(ProgrammingFees(study).total(), 0);
        EXPECT_EQ(study.programmingPerMille, 0);
        EXPECT_EQ(study.documentsPerMille, 0);
        EXPECT_FALSE(study.programmingCancelled);
        EXPECT_FALSE(study.feesCapped);
    }
}

// Unlike ClearBudgetedFees, a reset also drops the percents, and it leaves the topographic fee of
// 1000 + 800 alone even after the minimum, because that kind is not in the list passed.
TEST(BudgetedFees, AResetAfterTheMinimumClearsTheNamedKindsWhole) {
    StudyBlock study = StudyWithAllFees();
    study.feesCapped = true;
    ResetFees(study, budgetedStudyKinds);
    for (const StudyKind kind : budgetedStudyKinds) {
        // Budget and category are kept; the members not named here have to be back at their
        // initial values.
        EXPECT_EQ(study[kind], (StudyKindRow{1e6, 0, 0, 3})) << NumberOf(kind);
    }
    EXPECT_EQ(study[StudyKind::Topographical].totalFee(), 1800);
    EXPECT_EQ(ProgrammingFees(study).total(), 0);
    EXPECT_EQ(study.programmingPerMille, 0);
    EXPECT_FALSE(study.programmingCancelled);
    EXPECT_FALSE(study.feesCapped);
}

TEST(DrachmaSums, AreRoundedOnceWhenKept) {
    // Above 2^24 a single holds only even numbers: 20000000 + 1001 gives 20001000 and then 20002000, where
    // the sum taken whole is 20002002.
    StudyBlock study = FreshStudy();
    study[StudyKind::Architectural].studyFee = 20'000'000;
    study[StudyKind::Static].studyFee = 1001;
    study[StudyKind::Plumbing].studyFee = 1001;
    study[StudyKind::Architectural].supervisionFee = 20'000'000;
    study[StudyKind::Static].supervisionFee = 1001;
    study[StudyKind::Plumbing].supervisionFee = 1001;
    // 20002002 is even, so a single can hold it exactly as long as the rounding happens once, at
    // the end.
    EXPECT_EQ(SumOfStudyFees(study), 20'002'002);
    EXPECT_EQ(SumOfSupervisionFees(study), 20'002'002);

    study[SpaceKind::DwellingsTo40].useBudget = 20'000'000;
    study[SpaceKind::DwellingsTo150].useBudget = 1001;
    study[SpaceKind::Offices].useBudget = 1001;
    EXPECT_EQ(BudgetOf(study, allSpaceKinds), 20'002'002);
}

TEST(PrintedFees, AddUpTheFiguresOfTheirLines) {
    // Drachma fees whose sums pass 2^24, where a single holds only even numbers: 9000001 + 8000000 is
    // 17000001, and 1 + 17000001 + 3 of programming, supervision and out-of-seat fee make the rest.
    StudyBlock study = FreshStudy();
    study.programmingStudyFee = 1;
    study[StudyKind::Architectural].studyFee = 9'000'001;
    study[StudyKind::Architectural].supervisionFee = 8'000'001;
    study[StudyKind::Static].studyFee = 8'000'000;
    study[StudyKind::Static].supervisionFee = 9'000'000;
    study.outOfSeatFee = 3;
    const PrintedFees totals = PrintedTotalFees(study);
    // The digits are compared as text, as they would be printed, so a lost unit shows in the last
    // one. The out-of-seat fee counts on the study's side: 1 + 17000001 + 3 = 17000005.
    EXPECT_EQ(Picture(u"#", totals.study), u"17000005");
    EXPECT_EQ(Picture(u"#", totals.supervision), u"17000001");
    EXPECT_EQ(Picture(u"#", totals.total()), u"34000006");
    EXPECT_EQ(Picture(u"#", Printed({9'000'001, 8'000'001}).total()), u"17000002");
}

}  // namespace
}  // namespace zu
