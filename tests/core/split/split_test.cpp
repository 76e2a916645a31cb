/*
 * Plays the two screens of the split program: the partial budgets, reached with the text 14, and
 * the fee table, reached with 15. The program reads study.workText to choose between them, so the
 * fixture's budgets() and fees() set it before each play. The tests move between the screens on
 * one study, because a budget changed on the first must clear the fees that were computed from it
 * on the second.
 */
#include "core/split/split.h"

#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "platform/unicode.h"
#include "tests/support/office_test.h"

namespace zu::split {
namespace {

class Split : public OfficeTest {
protected:
    Split() {
        study.lambda = 1;
        giveBudget(1e6);
    }

    // Spreads the budget over the kinds, which the fee table needs: it prices each kind from its
    // own budget.
    void giveBudget(Single budget) {
        study.budget = budget;
        DefaultPartialBudgets(study);
    }

    std::optional<Program> budgets(const Answers& answers) {
        study.workText = u"14";
        return play(SplitMain, answers);
    }

    std::optional<Program> fees(const Answers& answers) {
        study.workText = u"15";
        return play(SplitMain, answers);
    }
};

TEST_F(Split, KnowsItsAnswersOnlyAsTheyWereTyped) {
    for (const TextView answer : {u"14.0", u"014", u"15.0", u"015"}) {
        study.workText = answer;
        EXPECT_EQ(play(SplitMain, {}), Program::Menu);
    }
    // An unknown answer returns to the menu before anything is drawn: 25 empty rows.
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(Split, TheFeeTableTakesCodes) {
    fees({"1", "2.1", "3.2", "3.3", "3.15", "-3.1", "17", "1", "-5", "abc", "1e30"});
    EXPECT_EQ(tones(), 8);
    EXPECT_EQ(row(1), " λ= 1    Είδος οικοδομής:NEA      ΠΡΟΥΠ.=  1000000    ΣΕΙΣΜΟΣ:NAI");
    EXPECT_EQ(row(5), "    ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ + ΤΕΥΧΗ       1000000       13490       11990       25480");
    EXPECT_EQ(row(6), "  1 ΑΡΧΙΤΕΚΤΟΝΙΚΑ........ 3       1000000       66000       53200      119200");
    EXPECT_EQ(study[StudyKind::Static].supervisionFee, 0);
    EXPECT_EQ(study[StudyKind::ThermalInsulation].studyFee, 0);

    fees({"-2", "-3", "χ"});
    EXPECT_EQ(row(7), "  2 ΣΤΑΤΙΚΑ.............. 4");
    EXPECT_TRUE(shown("\n" + std::string(77, '-') + "\n"));
    EXPECT_EQ(row(22), " <ENTER> = Επιστροφή στο κεντρικό MENU          66000       53200      119200");
    // Cancelling and retaking the architectural fee brings the programming fee back to 13490
    // without a code of its own.
    EXPECT_EQ(fees({"-1", "1", ""}), Program::Menu);
    EXPECT_EQ(study.programmingStudyFee, 13490);
}

TEST_F(Split, SomeStudiesHaveNoSuchFee) {
    const std::tuple<SpecialCase, bool, Single, const char*, const char*> refusals[] = {
        {SpecialCase::Survey, false, 1, "3", " Η αποτύπωση νοείται σε αρχιτεκτονικά ή στατικά μόνον!"},
        {SpecialCase::Law1337, false, 1, "14",
         " Στην νομιμοποίηση δεν νοείται μελέτη διαμόρφωσης ακαλύπτου !"},
        {SpecialCase::None, true, 1, "1", " Η κατεδάφιση έχει μόνον αμοιβή επίβλεψης !"},
        {SpecialCase::None, false, 0, "1", "επιλογή 4 του κεντρικού MENU"},
        {SpecialCase::None, false, -1, "15", "επιλογή 4 του κεντρικού MENU"},
    };
    for (const auto& [specialCase, demolition, lambda, code, message] : refusals) {
        // The study carries over from row to row, so each refusal sets all three conditions
        // afresh.
        study.specialCase = specialCase;
        study.demolition = demolition;
        study.lambda = lambda;
        EXPECT_EQ(fees({code, "", ""}), Program::Menu);
        EXPECT_TRUE(shown(message));
    }
    study.lambda = 1;
    // A negative budget is refused as well, with a tone and without a fee.
    study[StudyKind::ThermalInsulation].kindBudget = -50;
    fees({"3"});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(FeeTableTotals(study).total(), 0);
}

TEST_F(Split, SmallFeesAreRaisedWithConsentAndThenStandTogether) {
    giveBudget(1000);
    EXPECT_EQ(fees({"1", "2", "", "0"}), Program::Menu);
    EXPECT_LT(FeeTableTotals(study).total(), 5000);
    EXPECT_EQ(fees({"", "1", ""}), Program::Menu);
    // The fees are rounded one by one, so the raised total may lie up to one unit above 5000.
    EXPECT_NEAR(FeeTableTotals(study).total(), 5000.5, 0.5);

    EXPECT_EQ(fees({"3", "0"}), Program::Menu);
    EXPECT_EQ(budgets({"15", "5", "77", "0"}), Program::Menu);
    EXPECT_TRUE(study.feesCapped);
    // Consent clears the whole table, and code 3 itself is not priced in the same step, so the
    // total is 0.
    fees({"3", "1"});
    EXPECT_EQ(FeeTableTotals(study).total(), 0);
}

TEST_F(Split, APartialBudgetTakesItsFeesWithIt) {
    budgets({"5", "-1", "2.5", "25", "0", "8000"});
    EXPECT_EQ(row(3), "  1 ΑΡΧΙΤΕΚΤΟΝΙΚΑ........  1000000  100%");
    // The 3 % is the kind's default share, 30000 of the million, not the share that 8000 makes.
    EXPECT_EQ(row(7), "  5 ΥΔΡΑΥΛΙΚΑ............     8000    3%");
    EXPECT_EQ(study.budget, 1e6);

    fees({"5", "6"});
    // 15 restores the default budgets. Plumbing goes from 8000 back to 30000 and loses its fee,
    // while drainage, whose budget does not change, keeps its own.
    budgets({"15"});
    EXPECT_EQ(study[StudyKind::Plumbing].kindBudget, 30000);
    EXPECT_FALSE(study[StudyKind::Plumbing].hasFee());
    EXPECT_TRUE(study[StudyKind::Drainage].hasFee());

    fees({"1"});
    budgets({"1", "5000"});
    EXPECT_EQ(ProgrammingFees(study).total(), 0);
}

TEST_F(Split, RemindsOfTheBudgetByAreaBesideThePartialBudgets) {
    // Several kinds of space share a line of the reminder: 100000 + 250000 make the dwellings'
    // 350000, and 15000 + 5000 the special uses' 20000.
    study[SpaceKind::DwellingsTo40].useBudget = 100000;
    study[SpaceKind::CommonSpaces].useBudget = 250000;
    study[SpaceKind::Shops].useBudget = 120000;
    study[SpaceKind::Offices].useBudget = 80000;
    study[SpaceKind::Auxiliary].useBudget = 30000;
    study[SpaceKind::Special1].useBudget = 15000;
    study[SpaceKind::Special4].useBudget = 5000;
    study[SpaceKind::AdditionalBudget].useBudget = 400000;
    study.areaBudget = study.budget;
    budgets({""});

    const auto right = [&](int number, std::size_t column) {
        // Greek letters take two bytes in UTF-8, so the row is converted before it is cut at a
        // screen column.
        return ToUtf8(FromUtf8(row(number)).substr(column - 1));
    };
    EXPECT_EQ(right(2, 47), "------- Υ Π Ο Μ Ν Η Σ Η -------");  // over the end of the dashed rule
    EXPECT_EQ(right(5, 49), "ΚΑΤΟΙΚΙΕΣ.......=   350000");
    EXPECT_EQ(right(6, 49), "ΚΑΤΑΣΤΗΜΑΤΑ.....=   120000");
    EXPECT_EQ(right(7, 49), "ΓΡΑΦΕΙΑ.........=    80000");
    EXPECT_EQ(right(8, 49), "ΥΠΟΓ-PIL-ΗM.ΧΩΡ.=    30000");
    EXPECT_EQ(right(9, 49), "ΕΙΔ. ΧΡΗΣΕΙΣ....=    20000");
    EXPECT_EQ(right(10, 49), "ΠΡΟΣ. ΑΝΑΛΥΤ....=   400000");
    EXPECT_EQ(right(12, 58), "ΣΥΝΟΛΟ=   1000000");
}

TEST_F(Split, TheLandscapingBudgetComesFromThePlotWhenTheBuildingHasAnArea) {
    study.areaBudget = study.budget = 500000;
    // Without any area there is no price per m², and the landscaping budget is typed in directly.
    EXPECT_EQ(fees({"14", "700", ""}), Program::Menu);
    EXPECT_EQ(study[StudyKind::Landscaping].kindBudget, 700);

    study[SpaceKind::Shops].useArea = 1200;
    budgets({"14", "-500", "1000", "-1", "400", "-700", "700"});
    EXPECT_EQ(tones(), 3);
    // The plot of 1000 less the 400 built leaves 600 m²: 600 × 0.05 × 500000 / 1200 = 12500.
    EXPECT_EQ(study[StudyKind::Landscaping].kindBudget, 12500);
    // Empty answers keep the plot and the coverage already entered.
    budgets({"14", "", "", "500"});
    EXPECT_TRUE(shown(" ΕΜΒΑΔΟΝ ΟΙΚΟΠΕΔΟΥ.............= 1000.00      ΝΕΑ ΤΙΜΗ (M2) :"));
    EXPECT_EQ(study.openSpaceArea, 500);
}

TEST_F(Split, NoBuildingCoversMoreThanItsPlotNorPricesItsOpenSpaceBeyondTheFigures) {
    const Single& landscaping = study[StudyKind::Landscaping].kindBudget;
    study.areaBudget = study.budget = 500000;
    study[SpaceKind::Shops].useArea = 1200;
    // A coverage of 400 does not fit a plot of 300 and is refused; 200 leaves the 100 m² priced
    // below.
    budgets({"14", "300", "400", "200", "700", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study.uncoveredArea, 100);
    EXPECT_EQ(landscaping, 2083);  // 100 × 0.05 × 500000 / 1200 = 2083.33

    // The coverage in force no longer fits a smaller plot, and is asked for again.
    budgets({"14", "150", "", "150", "", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study.uncoveredArea, 0);
    EXPECT_EQ(landscaping, 0);

    // On a building of 1 cm², 1000 m² of open space would cost 2.5 × 10^11.
    study[SpaceKind::Shops].useArea = 0.0001;
    const StudyBlock before = study;
    budgets({"14", "1000", "0", "1000", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study, before);
}

TEST_F(Split, APlotIsPricedOnOneSideOfTheTownPlan) {
    const Single& fee = study[StudyKind::Topographical].studyFee;
    study.lambda = 1.2;
    fees({"15", "1", "1", "3", "1", "50", "0", "", "2", "1.5", "5", "0", "2", ""});
    EXPECT_TRUE(shown(" 1 Αποτύπωση ..........................  ΕΚΤΑΣΗ=  3.000   ΑΜΟΙΒΗ=   1483"));
    EXPECT_EQ(study.topoOutsideArea, 3);
    EXPECT_EQ(fee, 2107);

    // Moving the plot to the other side would drop the fee already there, so it asks first; 0
    // keeps the 2107.
    fees({"15", "2", "0"});
    EXPECT_EQ(fee, 2107);
    study.lambda = 1;
    // After the consent come pairs of row and number: rows 1 to 4 once, row 5 twice and row 6 five
    // times, as in the sum below.
    fees({"15", "2", "1", "1", "1", "2", "1", "3", "1", "4", "1", "5", "2", "6", "5", "1", "0"});
    EXPECT_EQ(study.topoOutsideSurveyFee, 0);
    EXPECT_EQ(fee, 1617 + 1265 + 879 + 546 + 2 * 390 + 5 * 104);

    // 3 takes the plot off both sides, with its fee and the points entered.
    fees({"15", "3", ""});
    EXPECT_EQ(fee, 0);
    EXPECT_EQ(study.topoInsidePoints[2], 0);
}

}  // namespace
}  // namespace zu::split
