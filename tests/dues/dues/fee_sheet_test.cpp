/*
 * Checks the fee sheet, which DuesMain offers under the menu answer 16, by playing typed answers
 * and reading what reaches the printer or the screen. The fixture holds a study whose fees are
 * mostly set by hand, so the tests look at layout, totals and wording more than at the calculation
 * of fees. Answer 5 prints the summary and 5.1 the equations behind it. Long printouts are
 * compared with stored files, and short passages are searched for in the text.
 */
#include "core/lib/study/fees.h"
#include "core/lib/study/topography.h"
#include "dues/dues/dues.h"
#include "tests/support/office_test.h"

namespace zu::dues {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

constexpr auto near = OutOfSeatClass::Within40Km;
constexpr auto far = OutOfSeatClass::To150Km;
constexpr auto farthest = OutOfSeatClass::Beyond150Km;

class FeeSheet : public OfficeTest {
protected:
    // The text 16 selects the fee sheet in DuesMain. Lambda is a factor of the topographic fees,
    // so it has to be set before priceTopography runs.
    FeeSheet() {
        study.workText = u"16";
        study.lambda = 0.23;
    }

    // Emptying LPT1 first lets a test print several times and read the last sheet alone. The
    // program must end by going back to the menu, otherwise the expectation fails.
    std::string print(const std::string& answer) {
        scratch.write("LPT1", "");
        EXPECT_EQ(play(DuesMain, {answer}), Program::Menu);
        return printed();
    }

    // An item is priced before its fee is asked for, and the fee is added to what the study
    // already has. A second call therefore continues the first, and the topographic total stays
    // equal to the sum of its items.
    void priceTopography(std::initializer_list<std::pair<TopoItem, Single>> quantities) {
        for (const auto& [item, quantity] : quantities) {
            PriceTopoItem(study, item, quantity);
            study[StudyKind::Topographical].studyFee += TopoFee(study, item);
        }
    }

    /// An addition far from the engineers' seat, on a special foundation, with thirteen blocks of equations.
    void makeAddition() {
        study.projectTitle = u"ΠΡΟΣΘΗΚΗ ΟΡΟΦΟΥ";
        study.projectAddress = u"ΚΟΡΙΝΘΟΥ 12";
        study.projectMunicipality = u"ΠΑΤΡΕΩΝ";
        study.ownerName = u"ΝΙΚΟΣ ΠΑΠΑΣ";
        study.protocolNumber = u"1234/2004";
        SetBuildingKind(study, BuildingKind::Addition);
        study.startingPrice = 118;
        study.regionalPrice = 44;
        study.regionalPriceDivisor = 1;
        study.zonePrice = 900;
        study.reductionApplies = true;
        study[SpaceKind::DwellingsTo150] = {0.75, 1000, 88500};
        study[SpaceKind::Auxiliary] = {0.5, 100.5, 5930};
        // The budget of the spaces adds up with this line: 88500 + 5930 + 5570 = 100000, the value
        // given to both budgets below.
        study[SpaceKind::AdditionalBudget].useBudget = 5570;
        study.budget = study.areaBudget = 100000;
        study.openSpaceArea = 120;

        study.mechanicalFeeFactor = 1.2;
        // Values go in by position: the budget of the kind, the study fee and the supervision fee
        // come first. The seventh is the percentage of the study fee, as the equations of the
        // sheet show. A new field in the middle of the structure would shift these rows without an
        // error where the types still convert.
        study[StudyKind::Architectural] = {100000, 11025, 12950, 4, far, far, 10.5, 7.4, 7.57572};
        study[StudyKind::Static] = {30002, 8799, 6334, 3.4, farthest, farthest, 25.81, 8.74, 4.60781};
        study.staticSplitRoot = 3.19488;
        study.staticSplitStudyPercent = 34.29;
        study.staticSplitSupervisionPercent = 13.99;
        study[StudyKind::ThermalInsulation] = {5000, 1134, 933, 2, near, near, 18.9, 13.33, 2.79092};
        // This kind has a budget and no fee. The electrical study below has supervision alone and
        // the heating costs a study fee alone, so the sheet meets every mix of the two.
        study[StudyKind::Plumbing].kindBudget = 3000;
        study[StudyKind::Electrical] = {6000, 0, 1063, 3, near, near, 22.71, 12.65, 2.9658};
        study[StudyKind::HeatingCosts] = {3000, 1002, 0, 3, near, near, 27.84, 15.5, 2.35395};
        study[StudyKind::Landscaping] = {12000, 3083, 2549, 5, near, near, 25.69, 15.17, 3.73667};
        study[StudyKind::FuelGas] = {4000, 1240, 1177, 5, near, near, 25.83, 21.02, 2.59086};
        study.programmingBase = 112000;
        study.programmingPerMille = 14.62;
        study.documentsPerMille = 1.77;
        study.programmingStudyFee = 1836;
        study.programmingSupervisionFee = 2046;
        study.outOfSeatCount = 2;
        study.outOfSeatFee = 920;
        // The items cover surveys inside the plan, neighbours, polygonometry and the building
        // line, with whole and fractional quantities.
        priceTopography({{TopoItem::InsideSurvey200, 0.5},
                         {TopoItem::InsideSurvey500, 2},
                         {TopoItem::Neighbours200, 1},
                         {TopoItem::Neighbours500, 1.25},
                         {TopoItem::InsidePolygonometry, 4},
                         {TopoItem::BuildingLine, 12}});
    }
};

TEST_F(FeeSheet, PrintsTheSummary) {
    makeAddition();
    ExpectPrintout(print("5"), "dues/dues/fee_sheet_summary.txt");
}

// In desk mode the sheet goes to the file KM1 instead of LPT1. The two empty answers are the Enter
// presses at the pauses for paper.
TEST_F(FeeSheet, PrintsTheEquationsAndWaitsForPaperBetweenPages) {
    makeAddition();
    study.runMode = RunMode::Desk;
    study.pausePerPage = true;
    EXPECT_EQ(play(DuesMain, {"5.1", "", ""}), Program::Menu);
    ExpectPrintout(printed("KM1"), "dues/dues/fee_sheet_detailed.txt");
}

TEST_F(FeeSheet, AccountsForAChangeOfUse) {
    study.specialCase = SpecialCase::ChangeOfUse;
    study.budget = 40000;
    study.modificationBudget = 10000;
    // The architect's fee for the old use, 8000, is above the 7678 of the new one.
    study.oldUseArchitectFee = 8000;
    study[StudyKind::Architectural] = {40000, 7678, 1765, 3, near, near, 10.4, 5.78};
    study[StudyKind::Static] = {12000, 2822, 0, 4, near, near, 23.52, 9.49};
    study[StudyKind::Landscaping] = {3000, 890, 741, 5, near, near, 29.66, 17.64};
    priceTopography({{TopoItem::OutsideSurvey, 4.5}, {TopoItem::OutsidePolygonometry, 3}});
    ExpectPrintout(print("5.1"), "dues/dues/fee_sheet_change_of_use.txt");
}

// For a building that already stands the study fee is cut by a factor that the equation must show:
// 10.4 % of 40000 is 4160, and × 0.2625 gives 1092. The static one is 2822.4 × 0.1875 = 529.2,
// printed as 529. The four special cases share these factors.
TEST_F(FeeSheet, ShowsTheFactorsOfABuildingThatAlreadyStands) {
    study[StudyKind::Architectural] = {40000, 1092, 0, 3, near, near, 10.4};
    study[StudyKind::Static] = {12000, 529, 0, 4, near, near, 23.52};
    for (const SpecialCase specialCase : {SpecialCase::Survey, SpecialCase::LegalisationBefore1955,
                                          SpecialCase::Law1337, SpecialCase::Decree267}) {
        study.specialCase = specialCase;
        const std::string sheet = print("5.1");
        EXPECT_THAT(sheet, HasSubstr("Αμοιβή= 10.4 X 40000 /100X 0.2625= 1092 \n"));
        EXPECT_THAT(sheet, HasSubstr("Αμοιβή= 23.52 X 12000 /100X 0.1875= 529 \n"));
    }
}

TEST_F(FeeSheet, TotalsAPlotOutsideThePlanOnlyWhenItHasTwoItems) {
    const std::string survey = "Αποτύπωση ............................  ΕΚΤΑΣΗ=  4.500   ΑΜΟΙΒΗ=    426\n";
    priceTopography({{TopoItem::OutsideSurvey, 4.5}});
    // The form feed, shown as ␌, directly after the single line proves that no total was printed.
    EXPECT_THAT(print("5"), HasSubstr(survey + "␌"));

    // The survey is still in the study, so this adds a second item and the total is 426 + 179 =
    // 605.
    priceTopography({{TopoItem::OutsidePolygonometry, 3}});
    EXPECT_THAT(
        print("5"),
        HasSubstr(survey + "Πολυγωνομετρία........................  ΣΗΜΕΙΑ=  3       ΑΜΟΙΒΗ=    179\n"
                           "                                                         --------------\n"
                           "                                                         ΣΥΝΟΛΟ     605\n␌"));
}

// Without building fees the sheet must end with the topographic page, whichever form is asked for.
TEST_F(FeeSheet, ATopographicFeeAloneHasNoPageOfAnalysisAfterItsOwn) {
    priceTopography({{TopoItem::OutsideSurvey, 4.5}});
    const struct {
        std::string answer;
        std::string end;
    } forms[] = {
        {"5", "Αποτύπωση ............................  ΕΚΤΑΣΗ=  4.500   ΑΜΟΙΒΗ=    426\n␌"},
        {"5.1", "Αποτύπωση ............. 4.5 X 412 X .23 = 426 \n␌"},
    };
    for (const auto& [answer, end] : forms) {
        const std::string sheet = print(answer);
        EXPECT_THAT(sheet, EndsWith(end)) << answer;
        // The mark takes several bytes in UTF-8, so its length is subtracted. The first mark found
        // must also be the one that ends the sheet.
        EXPECT_EQ(sheet.find("␌"), sheet.size() - std::string("␌").size()) << answer;  // a page alone
    }
}

TEST_F(FeeSheet, TotalsTheAreasAsTheirLinesPrintThem) {
    // Each 10.005 prints 10.01; kept as they are, the two would add up to 20.01.
    study[SpaceKind::DwellingsTo150] = {0.75, 10.005, 1000};
    study[SpaceKind::Auxiliary] = {0.5, 10.005, 500};
    study.budget = study.areaBudget = 1500;
    EXPECT_THAT(print("5"), HasSubstr("0.5000      10.01       500\n"
                                      "                           ---------------------------\n"
                                      "                           ΣΥΝΟΛΟ      20.02      1500\n"));
}

// The starting price of 15000 makes the amounts print in drachmae.
TEST_F(FeeSheet, NamesTheKindOfWork) {
    study.startingPrice = 15000;
    study.modificationBudget = 2000000;
    study.specialCase = SpecialCase::ModificationSameArea;
    const std::string modification = print("5");
    EXPECT_THAT(modification, HasSubstr("ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΤΡΟΠΟΠΟΙΗΣΗΣ ΜΕΛΕΤΗΣ=  2000000ΔΡΑΧ\n"));
    EXPECT_THAT(modification, HasSubstr("Είδος οικοδομής:ΤΡΟΠ. ΜΕΛΕΤΗΣ    Συντελεστής λ= .23 \n"));

    study.specialCase = SpecialCase::None;
    study.demolition = true;
    // The fee of the demolition has to be in the study before printing; the sheet reads it as
    // supervision, 0 and 1150. Even 5.1 then prints no analysis.
    DemolitionFee(study);
    const std::string demolition = print("5.1");
    EXPECT_THAT(demolition, HasSubstr("Είδος οικοδομής:ΚΑΤΕΔΑΦΙΣΗ "));
    EXPECT_THAT(demolition, EndsWith("ΣΥΝΟΛΟ           0        1150        1150\n␌"));
    EXPECT_THAT(demolition, Not(HasSubstr("ΑΝΑΛΥ")));
}

// The second answer 2 is followed by an empty address, which keeps the one typed before while the
// municipality is replaced. The answers end at the menu, so the screen can be compared as it
// stands.
TEST_F(FeeSheet, MenuEditsTheParticulars) {
    study.ownerName = u"ΠΑΠΑΣ";
    play(DuesMain,
         {"1", "ΚΑΤΟΙΚΙΑ", "2", "ΕΡΜΟΥ 5", "ΒΟΛΟΣ", "2", "", "ΛΑΜΙΑ", "3", "0", "4", std::string(50, '7')});
    ExpectPrintout(screen(), "dues/dues/fee_sheet_menu.txt");
    EXPECT_EQ(tones(), 0);
}

// An address may have 48 characters and a municipality 24. The empty answer after each text that
// is too long leads back to the menu, and the last one leaves it. Two long texts and four unknown
// answers make the six tones.
TEST_F(FeeSheet, MenuRefusesLongTextsAndUnknownAnswers) {
    const StudyBlock before = study;
    // Comparing the whole study shows that a refused answer changes no field at all.
    EXPECT_EQ(play(DuesMain, {"2", std::string(49, 'A'), "", "2", "", std::string(25, 'A'), "", "6", "0",
                              "2.5", "-1", ""}),
              Program::Menu);
    EXPECT_TRUE(shown("\nΜη δίνετε περισσότερα από 48 στοιχεία\n"));
    EXPECT_TRUE(shown("\nΜη δίνετε περισσότερα από 24 στοιχεία\n"));
    EXPECT_EQ(tones(), 6);
    EXPECT_EQ(study, before);
}

}  // namespace
}  // namespace zu::dues
