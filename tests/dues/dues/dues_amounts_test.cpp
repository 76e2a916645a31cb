/*
 * Checks the sums that DuesCompute derives from a study: contributions, stamp duties, the IKA
 * advance, fees and totals. Most tests start from WorkedStudy, whose budget is 100000, change a
 * few fields through AmountsAfter and compare the results. Small amounts are compared as numbers.
 * The large totals go through Picture and are compared as printed text, because a single cannot
 * hold every cent of them.
 */
#include "dues/dues/dues_amounts.h"

#include <array>

#include "tests/support/worked_study.h"

namespace zu::dues {
namespace {

using Change = void (*)(StudyBlock&);

// Every call starts from a fresh WorkedStudy, so a change made for one row cannot leak into the
// next.
DuesAmounts AmountsAfter(Change change) {
    StudyBlock study = WorkedStudy();
    change(study);
    return DuesCompute(study);
}

// On a first building the KH is graded: 1.5 % between 293 and 587 adds 4.41 to 1.90 and makes
// 6.31, and 2 % beyond adds 1988.26 for a budget of 100000, which makes 1994.57. The municipality
// takes 0.5 % of what lies above 293, 99707 × 0.005 = 498.54. An addition or a second building on
// the plot pays both rates flat, 2000 and 500. A change of use loses the grading of the KH alone.
TEST(DuesCompute, ChargesTheBudget) {
    // The stamp duty is 4.50 plus 2 % of the TEE and ΤΣΜΕΔΕ sums: 4.50 + 0.02 × 175 = 8. The
    // budget's own duty is 2 ‰ with a minimum of 2.50, which is 851.875 in drachmae, and the ΟΓΑ
    // levy is a fifth of both duties: 0.2 × 208 = 41.60.
    const struct {
        const char* name;
        // A captureless lambda converts to this function pointer, so a row can state its change to
        // the study in place.
        Change change;
        /// KH, municipality, TEE, ΤΣΜΕΔΕ, public fee, stamp duty, budget stamp duty, ΟΓΑ.
        std::array<Single, 8> expected;
    } cases[] = {
        // clang-format off
        {"first building", [](StudyBlock&) {},
         {1994.57, 498.54, 25, 150, 2.5, 8, 200, 41.6}},
        {"no budget", [](StudyBlock& s) { s.budget = 0; },
         {0, 0, 0, 0, 0, 4.5, 2.5, 1.4}},
        {"second bracket and the minimums", [](StudyBlock& s) { s.budget = 100; },
         {0.21, 0, 0.07, 0.15, 0, 4.5, 2.5, 1.4}},
        {"top of the third bracket", [](StudyBlock& s) { s.budget = 293; },
         {1.9, 0, 0.07, 0.44, 0, 4.51, 2.5, 1.4}},
        {"top of the fourth bracket", [](StudyBlock& s) { s.budget = 587; },
         {6.31, 1.47, 0.15, 0.88, 0.01, 4.52, 2.5, 1.4}},
        {"addition", [](StudyBlock& s) { s.buildingKind = BuildingKind::Addition; },
         {2000, 500, 25, 150, 2.5, 8, 200, 41.6}},
        {"second building", [](StudyBlock& s) { s.otherBuildingOnPlot = true; },
         {2000, 500, 25, 150, 2.5, 8, 200, 41.6}},
        {"change of use: flat KH only",
         [](StudyBlock& s) { s.specialCase = SpecialCase::ChangeOfUse; s.modificationBudget = 20000; },
         {2400, 598.53, 30, 180, 2.5, 8.7, 240, 49.74}},
        {"modification with more area",
         [](StudyBlock& s) { s.specialCase = SpecialCase::ModificationMoreArea; s.modificationBudget = 20000; },
         {2000, 500, 25, 150, 2.5, 8, 200, 41.6}},
        {"modification of the same area",
         [](StudyBlock& s) { s.specialCase = SpecialCase::ModificationSameArea; s.modificationBudget = 20000; },
         {0, 0, 0, 0, 0, 4.5, 200, 40.9}},
        {"neither contribution due", [](StudyBlock& s) { s.khDue = s.municipalityDue = false; },
         {0, 0, 25, 150, 0.13, 8, 200, 41.6}},
        {"whole exemption", [](StudyBlock& s) { s.ownerExemption = wholeBudgetExempt; },
         {0, 0, 0, 0, 0, 4.5, 0, 0.9}},
        {"partial exemptions", [](StudyBlock& s) { s.ownerExemption = 5000; s.khExemptBudget = 10000; },
         {1694.57, 473.54, 23.75, 142.5, 2.49, 7.83, 190, 39.57}},
        {"an owner exempt from more than the budget, as in an older study",
         [](StudyBlock& s) { s.buildingKind = BuildingKind::Addition; s.ownerExemption = 120000; },
         {0, 0, 0, 0, 0, 4.5, 2.5, 1.4}},
        {"a part exempt from KH beyond what the owner's exemption leaves",
         [](StudyBlock& s) {
             // The owner's exemption leaves 40000 of the budget and the KH exemption is larger
             // than that, so the KH stops at 0 instead of going negative. The other sums still
             // follow the 40000: 200 for the municipality, 10 and 60 for the next two.
             s.buildingKind = BuildingKind::Addition;
             s.ownerExemption = 60000;
             s.khExemptBudget = 50000;
         },
         {0, 200, 10, 60, 1.05, 5.9, 80, 17.18}},
        {"a quarter of KH", [](StudyBlock& s) { s.budget = 700; s.khMunicipalityPercent = 25; },
         {6.43, 4.18, 0.18, 1.05, 0.02, 4.52, 2.5, 1.4}},
        {"40 % of KH", [](StudyBlock& s) { s.budget = 1000; s.khMunicipalityPercent = 40; },
         {8.74, 9.37, 0.25, 1.5, 0, 4.54, 2.5, 1.41}},
        {"drachmae", [](StudyBlock& s) { s.budget = 90000; s.startingPrice = 15000; },
         {549.03, 0, 22.5, 135, 0.11, 7.65, 851.875, 171.91}},
        {"drachmae at the top of the second bracket, 0.4425 of a euro",
         [](StudyBlock& s) { s.budget = 147 * 340.75; s.startingPrice = 15000; },
         {150.78, 0, 12.52, 75.14, 0.06, 6.25, 851.875, 171.63}},
        // clang-format on
    };
    for (const auto& [name, change, expected] : cases) {
        const DuesAmounts a = AmountsAfter(change);
        // Comparing whole arrays makes a failure print all eight sums beside the expected ones.
        EXPECT_EQ((std::array{a.khContribution, a.municipalityContribution, a.workTee, a.workTsmede,
                              a.publicFee, a.stampDuty, a.budgetStampDuty, a.ogaLevy}),
                  expected)
            << name;
    }
}

TEST(DuesCompute, FindsTheIkaAdvance) {
    const struct {
        const char* name;
        Change change;
        Single expected;
    } cases[] = {
        // clang-format off
        {"a fifth of the contributions", [](StudyBlock&) {}, 216},
        {"24.2 stamps", [](StudyBlock& s) { s.wholeStampAdvance = true; s.workDayWages = 121; }, 225},
        {"24.005 stamps",
         [](StudyBlock& s) { s.wholeStampAdvance = true; s.workDayWages = 100; s.advancePercent = 24.005; }, 216},
        {"120 + 50 - 6 - 24 day-wages",
         [](StudyBlock& s) { s.additionalDayWages = 50; s.dayWagesDeducted = 6; s.subtractFifth = true; }, 252},
        {"small contributions whole", [](StudyBlock& s) { s.workDayWages = 8; }, 72},
        {"the minimum", [](StudyBlock& s) { s.workDayWages = 9; }, 40},
        {"no day-wages left", [](StudyBlock& s) { s.dayWagesDeducted = 120; }, 0},
        {"day-wages added to none left",
         [](StudyBlock& s) { s.dayWagesDeducted = 120; s.additionalDayWages = 10; }, 40},
        {"none left once a fifth is let off: the minimum all the same",
         [](StudyBlock& s) { s.workDayWages = 10; s.dayWagesDeducted = 8; s.subtractFifth = true; }, 40},
        {"no percents", [](StudyBlock& s) { s.ikaPercent = s.giftStampPercent = 0; }, 0},
        {"the gift stamp alone", [](StudyBlock& s) { s.ikaPercent = 0; }, 40},
        {"survey", [](StudyBlock& s) { s.specialCase = SpecialCase::Survey; }, 0},
        {"change of supervisor", [](StudyBlock& s) { s.specialCase = SpecialCase::ChangeOfSupervisor; }, 0},
        {"drachmae", [](StudyBlock& s) { s.startingPrice = 15000; }, 73602},
        // clang-format on
    };
    for (const auto& [name, change, expected] : cases) {
        const DuesAmounts amounts = AmountsAfter(change);
        EXPECT_EQ(amounts.ikaAdvance, Cents::Of(expected)) << name;
        // The remaining other funds do not depend on the day-wages, so 2253.60 is the same in
        // every row, the drachma one included.
        EXPECT_EQ(amounts.otherFundsTotal, Cents::Of(2253.6) + Cents::Of(expected)) << name;
    }
}

TEST(DuesCompute, KeepsEveryCentOfALargeAdvance) {
    // 110001 day-wages give 18150165 cents of IKA advance, more than a single holds exactly: 181501.65 and
    // 16500.15 make 198001.81, which has no single of its own.
    const DuesAmounts amounts = AmountsAfter([](StudyBlock& study) { study.workDayWages = 110001; });
    // A single has 24 significant bits, exact to 16777216 cents, so comparing the printed text
    // catches a cent lost on the way.
    EXPECT_EQ(Picture(u"#.##", amounts.ikaAdvance), u"198001.81");
}

// The cost is the funds plus the fees, among them 2500 that the worked study has outside the
// architectural ones. In the first row 250449.42 + 382586 + 174097 + 2500 makes 809632.42.
TEST(DuesCompute, TotalsAddTheFiguresThatTheirLinesPrint) {
    // Above 131072 a single cannot hold every cent: the lines of these studies, added as they are kept,
    // print totals a cent or more away from what their printed figures add up to.
    const struct {
        Single budget, dayWages, studyFee, supervisionFee;
        const char16_t* formFunds;
        const char16_t* otherFunds;
        const char16_t* funds;
        const char16_t* cost;
    } cases[] = {
        // Other funds 7997.40 + 38408.60 + 69135.48 + 7866.08 + 17509.70 + 31517.46 + 3585.99, kept
        // 176020.70.
        {1961325, 4443, 382586, 174097, u"74428.71", u"176020.71", u"250449.42", u"809632.42"},
        // The multicoloured form 237026.56 + 2962.90 + 17777.40 + 1584.45 + 6909.63 + 59256.54 + 2.50 +
        // 584.69
        // + 23703.20 + 4857.58, kept 354665.44; the other funds 93875.40 + 5281.50 + 9506.70 + 1081.65 +
        // 23032.10 + 41457.78 + 4716.97, kept 178952.09.
        {11851600, 52153, 51315, 229321, u"354665.45", u"178952.10", u"533617.55", u"816753.55"},
        // The form 389205.16 + 4865.13 + 29190.80 + 7509.18 + 6685.65 + 97301.19 + 2.50 + 965.02 + 38921.06 +
        // 7977.22, kept 582622.88.
        {19460530, 43112, 248806, 221855, u"582622.91", u"219777.02", u"802399.93", u"1275560.93"},
    };
    for (const auto& c : cases) {
        StudyBlock study = WorkedStudy();
        // The budget drives the form's funds, the day-wages the other funds and the two fees the
        // cost, so a row can push each total past the limit by itself.
        study.budget = c.budget;
        study.workDayWages = c.dayWages;
        study[StudyKind::Architectural].studyFee = c.studyFee;
        study[StudyKind::Architectural].supervisionFee = c.supervisionFee;
        const DuesAmounts a = DuesCompute(study);
        EXPECT_EQ(Picture(u"#.##", a.formFundsTotal), c.formFunds) << c.budget;
        EXPECT_EQ(Picture(u"#.##", a.otherFundsTotal), c.otherFunds) << c.budget;
        EXPECT_EQ(Picture(u"#.##", a.fundsTotal), c.funds) << c.budget;
        EXPECT_EQ(Picture(u"#.##", a.totalCost), c.cost) << c.budget;
    }
}

TEST(DuesCompute, AddsADrachmaAdvanceAsItIsPrinted) {
    // 101 day-wages owe 181.80 € of advance, 61948.3459 drachmae, printed 61948.35; with the 2253.60 of
    // the other funds that is 64201.95.
    const DuesAmounts amounts = AmountsAfter([](StudyBlock& study) {
        // A starting price of 15000 is what makes this a drachma study; the advance is then
        // converted at 340.75 to the euro.
        study.startingPrice = 15000;
        study.workDayWages = 101;
    });
    EXPECT_EQ(Picture(u"#.##", amounts.ikaAdvance), u"61948.35");
    // The advance has to be rounded before it is added. Adding 61948.3459 first and rounding the
    // sum would keep a figure that the printed lines do not explain.
    EXPECT_EQ(amounts.otherFundsTotal, Cents::Of(64201.95));
}

TEST(DuesCompute, PrintsTheFeesAsTheFeeSheetAddsThem) {
    // Drachma fees above 2^24, where a single holds only even numbers: 16777215 and 1500 of study fees make
    // 16778715, which a single would keep as 16778716, and 3003 of supervision bring the fees to 16781718.
    StudyBlock study = WorkedStudy();
    study.startingPrice = 15000;
    study.budget = 186'000'000;
    study[StudyKind::Architectural].studyFee = 16'777'215;
    // The worked study holds another 1000 of supervision, which brings this to the 3003 of the
    // total.
    study[StudyKind::Architectural].supervisionFee = 2003;
    study.workDayWages = 165;
    const DuesAmounts a = DuesCompute(study);
    EXPECT_EQ(Picture(u"#", a.fees.study), u"16778715");
    EXPECT_EQ(Picture(u"#", a.fees.total()), u"16781718");
}

// The study fees of 4500 gain 333 + 460 + 777, so the out-of-seat fee counts as study and not as
// supervision, which gains 111.
TEST(DuesCompute, CountsEveryFeeAndWithholdsLessOnTopography) {
    const DuesAmounts amounts = AmountsAfter([](StudyBlock& study) {
        study.programmingStudyFee = 333;
        study.programmingSupervisionFee = 111;
        study.outOfSeatFee = 460;
        study[StudyKind::Topographical].studyFee = 777;
    });
    EXPECT_EQ(amounts.studyFeesTotal, 6070);
    EXPECT_EQ(amounts.supervisionFeesTotal, 3111);
    // Topography is withheld at 4 % and the rest at 10 %: 777 × 0.04 + 5293 × 0.10 = 31.08 +
    // 529.30.
    EXPECT_EQ(amounts.studyIncomeTax, 560.38_s);
    EXPECT_EQ(amounts.totalCost, Cents::Of(15305.93));
}

}  // namespace
}  // namespace zu::dues
