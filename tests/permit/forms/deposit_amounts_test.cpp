/*
 * Checks the amounts of the deposit note by changing one sample study and computing it afresh for
 * each case. The sample is a first building with a budget of 100000 and fees of 7500 in euro; a
 * starting price of 15000 turns a study into a drachma one. The later tests take single steps of
 * the calculation: the brackets, the budgets, the IKA advance and the TSMEDE shares of the
 * engineers.
 */
#include "permit/forms/deposit_amounts.h"

#include <optional>
#include <utility>

#include "sample_study.h"

namespace zu::forms {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Optional;

using Change = void (*)(StudyBlock&);

// The 2 is the number of engineers on record, enough for the two of the sample; a fee of an
// engineer beyond it would go to the remainder.
DepositAmounts AmountsAfter(Change change) {
    StudyBlock study = SampleStudy();
    change(study);
    return ComputeDepositAmounts(study, 2);
}

TEST(DepositAmounts, FollowTheKindOfWorkAndTheExemptions) {
    struct Case {
        const char* name;
        Change change;
        /// KH, municipality, TEE, TSMEDE, public fee, stamp duty, that on the budget, OGA, total.
        std::vector<Single> amounts;
    };
    // In the first case TSMEDE is 1.5 per thousand of 100000 plus 3 % of 7500, so 150 + 225 = 375.
    // Stamp duty is 2 % of TEE and TSMEDE, 0.02 * 400 = 8, and OGA a fifth of both stamp duties,
    // 0.2 * 208 = 41.6. The total leaves TSMEDE out, and it leaves the municipality out too where
    // that is paid directly: 1196.74 + 25 + 0.13 + 8 + 200 + 41.6 = 1471.47.
    const Case cases[] = {
        {"a first building", [](StudyBlock&) {}, {1994.57, 498.54, 25, 375, 2.5, 8, 200, 41.6, 2770.21}},
        {"an addition pays flat rates",
         [](StudyBlock& study) { study.buildingKind = BuildingKind::Addition; },
         {2000, 500, 25, 375, 2.5, 8, 200, 41.6, 2777.1}},
        {"a change of use pays on its alterations too, and only KH flat",
         [](StudyBlock& study) {
             // KH is flat here, 2 % of 120293 = 2405.86, while the municipality still has its free
             // part: 0.5 % of 120293 - 293 is 600.
             study.specialCase = SpecialCase::ChangeOfUse;
             study.modificationBudget = 20293;
         },
         {2405.86, 600, 30.07, 405.44, 2.5, 8.71, 240.59, 49.86, 3337.59}},
        {"a survey",
         [](StudyBlock& study) { study.specialCase = SpecialCase::Survey; },
         {0, 0, 0, 225, 0, 4.5, 200, 40.9, 245.4}},
        {"neither KH nor the municipality",
         [](StudyBlock& study) { study.khDue = study.municipalityDue = false; },
         {0, 0, 25, 375, 0.13, 8, 200, 41.6, 274.73}},
        {"a quarter of KH to the municipality",
         [](StudyBlock& study) { study.khMunicipalityPercent = 25; },
         {1495.93, 997.18, 25, 375, 2.5, 8, 200, 41.6, 2770.21}},
        {"the municipality is paid directly",
         [](StudyBlock& study) { study.khMunicipalityPercent = 40; },
         {1196.74, 1296.37, 25, 375, 0.13, 8, 200, 41.6, 1471.47}},
        {"an owner exempt in part",
         [](StudyBlock& study) { study.ownerExemption = 39707; },
         {1200.43, 300, 15.07, 315.44, 1.58, 6.61, 120.59, 25.44, 1669.72}},
        {"an owner exempt from more than the budget, as in an older study: no TEE, as on the taxes sheet",
         [](StudyBlock& study) { study.ownerExemption = 120000; },
         {0, 0, 0, 225, 0, 4.5, 2.5, 1.4, 8.4}},
        {"a part exempt from KH beyond what the owner's exemption leaves",
         [](StudyBlock& study) {
             study.buildingKind = BuildingKind::Addition;
             study.ownerExemption = 60000;
             study.khExemptBudget = 50000;
         },
         {0, 200, 10, 285, 1.05, 5.9, 80, 17.18, 314.13}},
        {"an owner wholly exempt",
         [](StudyBlock& study) { study.ownerExemption = wholeBudgetExempt; },
         {0, 0, 0, 225, 0, 4.5, 0, 0.9, 5.4}},
        {"the minimums",
         [](StudyBlock& study) { study.budget = 40; },
         {0, 0, 0.07, 225.06, 0, 4.5, 2.5, 1.4, 8.47}},
    };
    for (const auto& [name, change, expected] : cases) {
        const DepositAmounts got = AmountsAfter(change);
        // Both sides go through the same picture, so they are compared as printed, to the cent,
        // and not as raw singles.
        const auto figure = [](auto amount) { return Picture(u"#.##", amount); };
        const std::vector figures = {figure(got.khContribution),
                                     figure(got.municipalityContribution),
                                     figure(got.workTee),
                                     figure(got.tsmedeTotal),
                                     figure(got.publicFee),
                                     figure(got.stampDuty),
                                     figure(got.budgetStampDuty),
                                     figure(got.ogaLevy),
                                     figure(got.total)};
        for (std::size_t item = 0; item < figures.size(); ++item) {
            EXPECT_EQ(figures[item], figure(expected[item])) << name << ", item " << item;
        }
    }
}

TEST(DepositAmounts, ChooseTheKhBracketBeforeTheOwnersExemption) {
    // The part exempt from KH comes off before the bracket is chosen: 693 less 493 pays the 0.97
    // of a budget of 200. The owner's exemption comes off afterwards, at the rate of the bracket
    // already reached: 693 pays 8.43, less 2 % of 200, which leaves 4.43. The municipality's 2
    // falls by 0.5 % of 200 to 1. An exemption can push an amount down to 0 but not below, as with
    // 800 of 693.
    const struct {
        Single startingPrice, budget, khExempt, ownerExempt, kh, municipality;
    } cases[] = {
        // clang-format off
        {118, 59, 0, 0, 0, 0},        {118, 99, 0, 0, 0.2, 0},     {118, 200, 0, 0, 0.97, 0},
        {118, 293, 0, 0, 1.9, 0},     {118, 393, 0, 0, 3.4, 0.5},  {118, 587, 0, 0, 6.31, 1.47},
        {118, 687, 0, 0, 8.31, 1.97}, {118, 693, 493, 0, 0.97, 2}, {118, 693, 0, 200, 4.43, 1},
        {118, 393, 0, 193, 0.5, 0},   {118, 693, 0, 800, 0, 0},    {118, 1000, 0, 900, 0, 0},
        {15000, 20000, 0, 0, 0.33, 0}, {15000, 99839.75, 0, 0, 647.42, 0},
        {15000, 1000000, 0, 0, 18149.73, 4500.8},
        // clang-format on
    };
    for (const auto& [startingPrice, budget, khExempt, ownerExempt, kh, municipality] : cases) {
        StudyBlock study = SampleStudy();
        study.startingPrice = startingPrice;
        study.budget = budget;
        study.khExemptBudget = khExempt;
        study.ownerExemption = ownerExempt;
        const DepositAmounts amounts = ComputeDepositAmounts(study, 2);
        EXPECT_EQ(amounts.khContribution, kh) << budget;
        EXPECT_EQ(amounts.municipalityContribution, municipality) << budget;
    }
}

TEST(DepositAmounts, ChargeTheBudgetLessTheOwnersExemptPartAndNoLessThanNothing) {
    // The whole exemption is a marker and not a sum to subtract, so the charged budget stays
    // 100000. An ordinary exemption larger than the budget stops at 0.
    const struct {
        Single exemption, charged;
    } cases[] = {{0, 100000}, {5000, 95000}, {wholeBudgetExempt, 100000}, {120000, 0}};
    for (const auto& [exemption, charged] : cases) {
        StudyBlock study = SampleStudy();
        study.ownerExemption = exemption;
        EXPECT_EQ(ComputeDepositAmounts(study, 2).chargedBudget, charged) << exemption;
    }
}

TEST(DepositAmounts, TaxTheLandscapingOnlyWithItsStudyFee) {
    StudyBlock study = SampleStudy();
    study.modificationBudget = 700;
    study[StudyKind::Landscaping].kindBudget = 5000;
    study[StudyKind::Landscaping].supervisionFee = 100;
    // The supervision fee alone does not bring in the 5000, and the 700 of modifications stay out
    // because the sample is no change of use.
    EXPECT_EQ(ComputeDepositAmounts(study, 2).taxableBudget, 100000);
    study[StudyKind::Landscaping].studyFee = 100;
    EXPECT_EQ(ComputeDepositAmounts(study, 2).taxableBudget, 105000);
}

TEST(DepositAmounts, IkaAdvance) {
    // The sample has 120 day-wages that contribute 9 apiece, 1080 in all, and a fifth of that is
    // 216. One more day-wage makes 217.80, or 24.2 stamps of 9, and rounding up to 25 gives 225.
    // Eight day-wages owe 72, which is taken whole; ten owe 90, whose fifth of 18 is raised to 40.
    // Taking off a fifth of 120 leaves 96, and deducting 96 leaves nothing.
    const struct {
        const char* name;
        Change change;
        Single advance;
    } cases[] = {
        {"a fifth of the contributions", [](StudyBlock&) {}, 216},
        {"25 whole stamps for 24.2",
         [](StudyBlock& study) {
             study.wholeStampAdvance = true;
             study.additionalDayWages = 1;
         },
         225},
        {"small contributions whole", [](StudyBlock& study) { study.workDayWages = 8; }, 72},
        {"the minimum", [](StudyBlock& study) { study.workDayWages = 10; }, 40},
        {"no day-wages left",
         [](StudyBlock& study) {
             study.subtractFifth = true;
             study.dayWagesDeducted = 96;
         },
         0},
        {"an old building", ExemptFromIka, 0},
        {"a change of supervisor",
         [](StudyBlock& study) { study.specialCase = SpecialCase::ChangeOfSupervisor; }, 0},
    };
    for (const auto& [name, change, advance] : cases) {
        EXPECT_EQ(AmountsAfter(change).ikaAdvance.amount, Cents::Of(advance)) << name;
    }
}

TEST(DepositAmounts, TotalTheTsmedePartsAsTheyArePrinted) {
    // 3 % of the 8736866 drachmae of the architect is 262105.98: with the 150 of the work and the 75 of the
    // civil engineer that is 262330.98, where a single holds only 262330.96875, which prints 262330.97.
    StudyBlock study = SampleStudy();
    study.startingPrice = 15000;
    // With the supervision fee of 2000 this makes the 8736866 on which the architect's part is
    // charged.
    study[StudyKind::Architectural].studyFee = 8734866;
    const DepositAmounts amounts = ComputeDepositAmounts(study, 2);
    EXPECT_EQ(Picture(u"#.##", amounts.engineerShares[0].part), u"262105.98");
    EXPECT_EQ(Picture(u"#.##", amounts.tsmedeTotal), u"262330.98");
}

TEST(DepositAmounts, ChargeARemainderOfFiveEuroOrMoreInEitherCurrency) {
    const struct {
        const char* name;
        Change change;
        /// The fee of the remainder and its part, where there is one.
        std::optional<std::pair<Single, Single>> remainder;
    } cases[] = {
        {"nobody's fee of 4.99 euro", [](StudyBlock& study) { study[StudyKind::Plumbing].studyFee = 4.99; },
         std::nullopt},
        {"nobody's fee of 5 euro", [](StudyBlock& study) { study[StudyKind::Plumbing].studyFee = 5; },
         std::pair{5, 0.15}},
        {"nobody's fee of 1703 drachmae",
         [](StudyBlock& study) {
             study.startingPrice = 15000;
             study[StudyKind::Plumbing].studyFee = 1703;
         },
         std::nullopt},
        {"nobody's fee of 1704 drachmae",
         [](StudyBlock& study) {
             study.startingPrice = 15000;
             study[StudyKind::Plumbing].studyFee = 1704;
         },
         std::pair{1704, 51.12}},
        // Beyond 2^24 a single holds even numbers only: the fees of the three engineers add up to 27733796
        // one by one, and to 5 more kind by kind.
        {"the rounding of the sums of large fees in drachmae",
         [](StudyBlock& study) {
             study.startingPrice = 15000;
             SetFees(study, StudyKind::Architectural, 11319924, 5556509, Assigned(1, 1));
             SetFees(study, StudyKind::Static, 5978087, 2862418, Assigned(2, 2));
             SetFees(study, StudyKind::Plumbing, 614167, 1402694, Assigned(4, 4));
         },
         std::nullopt},
        {"out of seat only for a kind without a study fee: nothing for the distance",
         [](StudyBlock& study) {
             study[StudyKind::ThermalInsulation].engineerAssignment = Assigned(1, 1);
             study[StudyKind::ThermalInsulation].studyOutOfSeatClass = OutOfSeatClass::To75Km;
         },
         std::nullopt},
        {"an engineer out of seat beyond the count typed, in drachmae",
         [](StudyBlock& study) {
             study.startingPrice = 15000;
             study.lambda = 78.37;
             study[StudyKind::Static].studyOutOfSeatClass = OutOfSeatClass::To75Km;
         },
         std::pair{-156740, -4702.2}},
    };
    for (const auto& [name, change, remainder] : cases) {
        StudyBlock study = SampleStudy();
        change(study);
        // Four engineers on record, since the case with the large fees assigns engineer 4, whose
        // fees would otherwise land in the remainder.
        const DepositAmounts amounts = ComputeDepositAmounts(study, 4);
        if (remainder) {
            EXPECT_THAT(amounts.remainderShare,
                        Optional(FieldsAre(nobody, remainder->first, remainder->second)))
                << name;
        } else {
            EXPECT_FALSE(amounts.remainderShare) << name;
        }
    }
}

TEST(DepositAmounts, ShareTheFundsPartAmongTheEngineers) {
    StudyBlock study = SampleStudy();
    study.programmingStudyFee = 300;
    study.programmingSupervisionFee = 100;
    // Engineer 9 lies beyond the three on record, so his 50 become nobody's remainder.
    SetFees(study, StudyKind::Plumbing, 200, 50, Assigned(2, 9));
    study[StudyKind::Static].studyOutOfSeatClass = OutOfSeatClass::To75Km;
    study[StudyKind::Plumbing].studyOutOfSeatClass = OutOfSeatClass::To150Km;
    // Engineer 2 is out of seat for two kinds but gets the 460 once: 1500 + 1000 + 200 + 460 =
    // 3160. Engineer 1 adds both programming fees to his 5000 and reaches 5400.
    study.outOfSeatFee = 460;

    DepositAmounts amounts = ComputeDepositAmounts(study, 3);
    EXPECT_THAT(amounts.engineerShares, ElementsAre(FieldsAre(EngineerNumber(1), 5400, 162),
                                                    FieldsAre(EngineerNumber(2), 3160, 94.8_s)));
    EXPECT_THAT(amounts.remainderShare, Optional(FieldsAre(nobody, 50, 1.5)));
    // The 150 on the budget, then 162 + 94.8 for the engineers and 1.5 for the remainder.
    EXPECT_EQ(amounts.tsmedeTotal, Cents::Of(408.3));

    study.tsmedeOnSupervision = false;
    study.independentTsmede = true;
    // The engineer's share is still 460, so 4 are left over, too little to be charged. Without the
    // supervision fees engineer 2 keeps 1500 + 200 + 460 = 2160, now at 1 %.
    study.outOfSeatFee = 464;
    amounts = ComputeDepositAmounts(study, 3);
    EXPECT_THAT(amounts.engineerShares, ElementsAre(FieldsAre(EngineerNumber(1), 3300, 33),
                                                    FieldsAre(EngineerNumber(2), 2160, 21.6_s)));
    EXPECT_FALSE(amounts.remainderShare);
}

}  // namespace
}  // namespace zu::forms
