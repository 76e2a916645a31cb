/*
 * Plays the main menu with typed answers to check how budgets are entered, by a total or by areas
 * and uses, and what follows for the shares, the fees and the day-wages. Choice 12 takes an
 * analytic budget and 13 the areas; 1, 4 and 5 set the starting price, λ and the reduction the
 * prices depend on. The study lives in the fixture and carries over from one run to the next
 * within a test, so the order of the runs matters, while the tones are those of the latest run
 * alone.
 */
#include "menu_fixture.h"

namespace zu::menu {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::SizeIs;

using Budgets = MenuTest;

// A new budget clears the fees that depend on it and leaves that of kind 15.
TEST_F(Budgets, AnAnalyticBudgetIsSharedOut) {
    giveFees();
    answer({"12", "-5", "10.5", "29", "0", "100000", "2.5", "0", "0", "120"});
    EXPECT_EQ(study.budget, 100000);
    EXPECT_EQ(study.workDayWages, 120);
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));
    const StudyKindTable<int> thousands = {{100, 30, 5, 2, 3, 3, 6, 4, 7, 3, 4, 2, 12, 0, 0, 4}};
    for (const StudyKind kind : allStudyKinds) {
        EXPECT_NEAR(study[kind].kindBudget, 1000 * thousands[kind], 0.01);
    }

    // The same budget typed again is no change, so all sixteen fees stay.
    giveFees();
    answer({"12", "100000"});
    EXPECT_THAT(kindsWithFee(), SizeIs(16));
}

TEST_F(Budgets, AreasArePricedByTheirUse) {
    play(MenuMain, {"13", "6",  "20",  "1", "35", "4",  "250", "7",  "80.5", "9", "60", "",   "10",   "30",
                    "10", "19", "200", "2", "1",  "11", "25",  "50", "2",    "1", "0",  "14", "5000", "12"});
    ExpectPrintout(screen(), "core/menu/area_budget.txt");

    play(MenuMain, {"13", ""});
    EXPECT_EQ(study.budget, 54059);
    EXPECT_FALSE(study.metalConstruction);
    // The 1500 goes whole to the static share, and the other 52559 give 30 %: 15767.70 + 1500 =
    // 17267.70.
    EXPECT_NEAR(study[StudyKind::Static].kindBudget, (54059 - 1500) * 0.3 + 1500, 0.01);
    // Both the auxiliary spaces and a positive additional budget, 5000 each, are left out of the
    // insulation: 44059 x 0.05 = 2202.95.
    EXPECT_NEAR(study[StudyKind::ThermalInsulation].kindBudget, (54059 - 5000 - 5000) * 0.05, 0.01);

    // Going through the special buildings without changing one keeps the budget and so the fees.
    // Taking them out lowers the budget by 13000 and clears the fees again.
    giveFees();
    answer({"13", "10", "19", "", "0", ""});
    EXPECT_THAT(kindsWithFee(), SizeIs(16));
    answer({"13", "10", "0", ""});
    EXPECT_EQ(study.budget, 41059);
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));
}

TEST_F(Budgets, AnAreaBelowZeroIsRefused) {
    answer(
        {"13", "7", "100", "2", "-50", "50", "9", "-10", "10", "", "", "", "10", "26", "-5", "5", "0", ""});
    // One tone for each negative area, -50, -10 and -5; each is asked for again and the next
    // answer is taken.
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(study[SpaceKind::DwellingsTo150].useArea, 50);
    EXPECT_EQ(study.basementArea, 10);
    EXPECT_EQ(study[SpaceKind::Special1].useArea, 5);
    EXPECT_EQ(study.budget, 5625 + 3750 + 500 + 100);  // at the zone coefficient of 0.75
}

TEST_F(Budgets, AnAdditionalBudgetMayDeductButNotBelowZero) {
    const SpaceUseRow& additional = study[SpaceKind::AdditionalBudget];
    answer({"13", "2", "100", "14", "1000", "10", ""});
    EXPECT_EQ(study.budget, 7500 + 1000);  // 100 m2 at K = 0.75 and ETA = 100

    // The areas give 7500, so a deduction of 7501 is refused and asked for again.
    play(MenuMain, {"13", "14", "-7501"});
    EXPECT_EQ(tones(), 1);
    EXPECT_FALSE(shown("ΣΩΣΤΑ"));
    EXPECT_THAT(row(23), testing::StartsWith(" ΔΩΣΤΕ  ΠΡΟΣΘΕΤΟ  ΑΝΑΛΥΤΙΚΟ ΠΡΟΥΠΟΛΟΓΙΣΜΟ :")) << screen();
    answer({"13", "14", "-7501", "", "", ""});
    EXPECT_EQ(additional.useBudget, 1000);
    EXPECT_EQ(study.additionalDayWages, 10);
    EXPECT_EQ(study.budget, 8500);

    // One that leaves the budget at 0 is a deduction, and is confirmed as any unlikely budget is.
    answer({"13", "14", "-7500", "1", "", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(additional.useBudget, -7500);
    EXPECT_EQ(study.budget, 0);
}

// The additional budget is a fixed sum, so a smaller area could drive the total below 0: 50 m2 of
// dwellings would give 3750 + 1000 - 8500 = -3750, and 10 m2 of farm stores 7500 + 200 - 8500 =
// -800. Such an answer is refused.
TEST_F(Budgets, NoAnswerTakesTheBudgetBelowZeroAfterADeduction) {
    // 100 m2 of dwellings give 7500 and 50 m2 of farm stores 1000, all of which the additional budget
    // takes off.
    const Answers deduction = {"13", "2", "100", "10", "26", "50", "0", "14", "-8500", "1", "10", ""};
    const struct {
        const char* what;
        Answers answers;
    } refusals[] = {
        {"smaller dwellings", {"13", "2", "50", ""}},
        {"no dwellings", {"13", "2", "", ""}},
        {"smaller farm stores", {"13", "10", "26", "10", "0", ""}},
        {"no farm stores", {"13", "10", "0", ""}},
    };
    for (const auto& [what, answers] : refusals) {
        SCOPED_TRACE(what);
        NewStudy(study);
        LoadAllSettings(study, office.settings.read());
        answer(deduction);
        const StudyBlock deducted = study;
        EXPECT_EQ(study.budget, 0);
        answer(answers);
        EXPECT_EQ(tones(), 1);
        // The whole study is compared, so a refused answer may leave no trace in an area, a share
        // or a day-wage.
        EXPECT_EQ(study, deducted);
    }

    // Starts from the study the last row left, still with its deduction: 110 m2 give 8250, and
    // 8250 + 1000 - 8500 = 750.
    answer({"13", "2", "110", ""});
    EXPECT_EQ(tones(), 0);
    EXPECT_EQ(study.budget, 750);
}

// A slip is not cut down to the digits it starts with: 118,5 does not become 118, nor 3 0 a 3. The
// question comes again, and an empty answer then keeps the old value, unless a good one follows,
// as the 5 and the 30 do.
TEST_F(Budgets, AValueTypedWithASlipIsRefusedAndLeftAsItWas) {
    using Field = Single (*)(const StudyBlock&);
    const struct {
        Single analyticBudget;
        Answers answers;
        Field field;
        Single left;
        int tones;
    } cases[] = {
        {0, {"1", "118,5", ""}, [](const StudyBlock& s) { return s.startingPrice; }, 100, 1},
        // No price is below 0, and none has more than the ten digits of the widest figure.
        {0,
         {"1", "-118", "9999999999999999", "1e10", ""},
         [](const StudyBlock& s) { return s.startingPrice; },
         100,
         3},
        {0, {"4", "0,23", "1E39", ""}, [](const StudyBlock& s) { return s.lambda; }, 1, 2},
        {0, {"4", "-0.23", "1001", ""}, [](const StudyBlock& s) { return s.lambda; }, 1, 2},
        // An area too large to be typed, one too large for its column, and one whose budget passes the
        // ten digits of the heading.
        {0, {"13", "2", "3.4e38", "", ""}, [](const StudyBlock& s) { return s.budget; }, 0, 1},
        {0,
         {"13", "9", "5e7", "5e7", "", "", ""},
         [](const StudyBlock& s) { return s[SpaceKind::Auxiliary].useArea; },
         0,
         1},
        {0,
         {"13", "2", "1e9", ""},
         [](const StudyBlock& s) { return s[SpaceKind::DwellingsTo150].useArea; },
         0,
         1},
        {100000, {"12", "50000α", "1E39", ""}, [](const StudyBlock& s) { return s.budget; }, 100000, 2},
        {0,
         {"13", "10", "26", "α", "5", "0", ""},
         [](const StudyBlock& s) { return s[SpaceKind::Special1].useArea; },
         5,
         1},
        {0,
         {"13", "2", "100", "9", "", "", "", "3 0", "30", ""},
         [](const StudyBlock& s) { return s.garageArea; },
         30,
         1},
    };
    for (const auto& [analyticBudget, answers, field, left, tones] : cases) {
        // A new study has none of the stored settings, so they are loaded again before each row;
        // the analytic budget goes in after that.
        NewStudy(study);
        LoadAllSettings(study, office.settings.read());
        study.budget = analyticBudget;
        answer(answers);
        EXPECT_EQ(field(study), left) << answers[1];
        // The row's own tones hides the fixture's method of that name, hence the this.
        EXPECT_EQ(this->tones(), tones) << answers[1];
    }
}

// The three tones are for the uses 1 and 7 and the special building 1. The factor of 0.60 applies
// to the dwellings, 7500 x 0.6 = 4500, and to the auxiliary spaces, 40 x 0.375 x 100 x 0.6 = 900,
// but not to the farm stores, 10 m2 at 20.
TEST_F(Budgets, TheReductionAdmitsOnlySmallDwellingsAndFarmStores) {
    answer({"5", "13", "1", "", "7", "",   "10", "1",  "",  "2", "100",
            "9", "40", "",  "", "",  "11", "26", "10", "0", ""});
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(study.budget, 4500 + 900 + 200);
}

TEST_F(Budgets, UnderTheReductionEachAreaShowsTheCoefficientThatPricesIt) {
    // Before any area too, and back when the reduction is off.
    for (const char* shown : {"-GARAGE0.3750", "-GARAGE0.5000"}) {
        // Choice 5 is a switch: the first pass turns the reduction on, the second off, and the run
        // after the loop on again.
        play(MenuMain, {"5", "13"});
        EXPECT_THAT(row(13), EndsWith(shown));
    }
    play(MenuMain, {"5", "13", "2", "100", "9", "40", "", "", ""});
    // At the zone coefficient of 0.75 and ETA = 100, beside the 0.60: 100 m2 x 0.75 and 40 m2 x 0.75 / 2.
    EXPECT_THAT(row(6), EndsWith("0.7500     100.00      4500"));
    EXPECT_THAT(row(13), EndsWith("-GARAGE0.3750      40.00       900"));
    // The coefficient kept in the row must be the one that gives its budget, or the screen would
    // show a price that does not multiply out.
    for (const SpaceKind kind : {SpaceKind::DwellingsTo150, SpaceKind::Auxiliary}) {
        const auto& [coefficient, area, budget] = study[kind];
        EXPECT_EQ(RoundToUnit(coefficient * area * study.startingPrice * 0.6), budget) << NumberOf(kind);
    }
}

// 40 m2 of auxiliary spaces give 2000 but cannot stand alone. A main use of 0.00001 m2 is enough
// to leave the screen, and its price rounds to nothing.
TEST_F(Budgets, AuxiliarySpacesNeedAMainUse) {
    answer({"13", "9", "40", "", "", "", "", "", "7", "0.00001", ""});
    EXPECT_TRUE(shown("    Εχετε δώσει εμβαδόν μόνον για βοηθητικούς χώρους"));
    EXPECT_EQ(study.budget, 2000);
}

// A demolition is refused while the dwellings have an area, and an area while the demolition
// stands, which makes the two tones. The 8000 typed is the fee itself.
TEST_F(Budgets, ADemolitionStandsAloneAndKeepsItsOneFee) {
    const Single& fee = study[StudyKind::Architectural].supervisionFee;
    answer({"13", "2", "100", "10", "28", "", "2", "0", "10", "28", "8000", "2", ""});
    EXPECT_EQ(tones(), 2);
    EXPECT_TRUE(study.demolition);
    EXPECT_EQ(fee, 8000);

    answer({"13", "10", "28", "8000", ""});
    EXPECT_EQ(fee, 8000);
    // The minimum follows λ: 5000 x 2 = 10000 is above the 8000 typed before and replaces it.
    answer({"4", "2", "0"});
    EXPECT_EQ(fee, 10000);
    EXPECT_THAT(kindsWithFee(), ElementsAre(1));

    answer({"13", "10", "0", ""});
    EXPECT_FALSE(study.demolition);
    EXPECT_EQ(fee, 0);
}

}  // namespace
}  // namespace zu::menu
