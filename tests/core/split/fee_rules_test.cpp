/*
 * Checks the rules around the fee table: how a typed code is read, what a cancellation clears, and
 * when and how small fees are raised to the minimum of 5000 × λ. IsBelowMinimumFee decides whether
 * a raise is due and MinimumFeeAdjustment carries it out. The two treat the topographic fee
 * differently: the test leaves it out, while the raise counts it in its divisor.
 */
#include "core/split/fee_rules.h"

#include "core/lib/study/fees.h"
#include "tests/support/office_test.h"

namespace zu::split {
namespace {

TEST(FeeRules, CodesReachTheFuelGasAndNoFurther) {
    struct Case {
        Single value;
        bool taken;
        bool cancel, withStudy, withSupervision;
    };
    // The whole part is the kind, the decimal picks one of the two fees (.2 is supervision) and a
    // minus sign cancels. A code without a decimal means both fees.
    const Case cases[] = {
        {16, true, false, true, true},
        {16.2, true, false, false, true},
        {-16, true, true, true, true},
        {17, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        const std::optional<FeeCode> code = ReadFeeCode(each.value);
        ASSERT_EQ(code.has_value(), each.taken);
        if (!code) continue;
        EXPECT_EQ(code->kind, StudyKind::FuelGas);
        EXPECT_EQ(code->cancel, each.cancel);
        EXPECT_EQ(code->withStudy, each.withStudy);
        EXPECT_EQ(code->withSupervision, each.withSupervision);
    }
}

TEST(FeeRules, ACancelTakesThePercentageOfEachFeeThatItCancels) {
    const std::pair<Fees, std::pair<Single, Single>> cases[] = {
        {{66000, 0}, {0, 3.8}},
        {{0, 53200}, {6.6, 0}},
    };
    for (const auto& [fees, percents] : cases) {
        // One fee is 0 in each case though both percentages are set. The percentage beside the
        // missing fee must survive: cancelling 66000 clears 6.6 and leaves 3.8.
        StudyKindRow row = {1e6, fees.study, fees.supervision, 3, {}, {}, 6.6, 3.8};
        CancelKindFee(row);
        EXPECT_EQ(row.totalFee(), 0);
        EXPECT_EQ(std::pair(row.studyPercent, row.supervisionPercent), percents) << fees.study;
    }
}

// The minimum of 617.25 counts as 617, so a fee of 617 is enough. 3200 with a topographic 2000 is
// still below 5000, because the 2000 is left out, and a study without fees is not below the
// minimum at all.
TEST(FeeRules, TheMinimumIsInWholeUnitsAndLeavesOutTheTopographicFee) {
    struct Case {
        Single lambda, architecturalFee, topographicFee;
        bool below;
    };
    // 5000 × 0.12345 = 617.25
    const Case cases[] = {
        {0.12345, 617, 0, false},
        {0.12345, 616, 0, true},
        {1, 3200, 2000, true},
        {1, 0, 0, false},
    };
    for (const Case& each : cases) {
        StudyBlock study = FreshStudy();
        study.lambda = each.lambda;
        study[StudyKind::Architectural].studyFee = each.architecturalFee;
        study[StudyKind::Topographical].studyFee = each.topographicFee;
        EXPECT_EQ(IsBelowMinimumFee(study), each.below) << each.architecturalFee << " with λ " << each.lambda;
    }
}

// Fees are scaled by minimum / sum and rounded one by one, then the shortfall goes to the first
// study fee that is not 0. In the first case 690 + 0.5 rounds to 691. In the fourth the
// architectural study fee is 0, so the static one takes it: 1667 + 1666 = 3333.
TEST(FeeRules, RaisingToTheMinimumRoundsEachFeeAndGivesTheRestToTheFirstStudyFee) {
    struct Case {
        const char* what;
        Single lambda;
        Single architecturalStudy, architecturalSupervision, staticStudy, topographic;
        Single raisedStudy, raisedSupervision, raisedStatic;
        bool raised;
    };
    // 5000 × 0.2301 = 1150.5. With a topographic fee in the divisor the scaled fees fall short.
    const Case cases[] = {
        // × 2.301: 690.3 and 460.2, and 0.5 left over.
        {"the rest rounded", 0.2301, 300, 200, 0, 0, 691, 460, 0, true},
        // × 2.29641: 688.92 and 461.58, which leaves nothing over.
        {"each fee rounded", 0.2301, 300, 201, 0, 0, 689, 462, 0, true},
        {"each study fee rounded", 0.2301, 300, 0, 201, 0, 689, 0, 462, true},
        // × 5 / 3: 1667 and 1667, 1666 short of 5000.
        {"the first study fee", 1, 0, 1000, 1000, 1000, 0, 1667, 3333, true},
        {"nothing left over", 1, 0, 1000, 0, 0, 0, 5000, 0, true},
        {"no study fee to take the rest", 1, 0, 1000, 0, 1000, 0, 2500, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        StudyBlock study = FreshStudy();
        study.lambda = each.lambda;
        study[StudyKind::Architectural].studyFee = each.architecturalStudy;
        study[StudyKind::Architectural].supervisionFee = each.architecturalSupervision;
        study[StudyKind::Static].studyFee = each.staticStudy;
        study[StudyKind::Topographical].studyFee = each.topographic;
        // False means that the shortfall found no study fee to go to. The scaling stands even
        // then: 1000 has become 2500.
        EXPECT_EQ(MinimumFeeAdjustment(study), each.raised);
        EXPECT_EQ(study[StudyKind::Architectural].studyFee, each.raisedStudy);
        EXPECT_EQ(study[StudyKind::Architectural].supervisionFee, each.raisedSupervision);
        EXPECT_EQ(study[StudyKind::Static].studyFee, each.raisedStatic);
        // The topographic fee enlarges the divisor but is never scaled itself.
        EXPECT_EQ(study[StudyKind::Topographical].studyFee, each.topographic);
        // The mark is set even when the minimum was not reached.
        EXPECT_TRUE(study.feesCapped);
    }
}

}  // namespace
}  // namespace zu::split
