/*
 * Runs the program that prints the fines for unauthorised building and compares its text with
 * whole expected sheets or with single lines. A test fills the shared study, calls print with the
 * answers to give, then looks at the printed text, the screen and the program that comes next. The
 * sheet of the decree closes the print channel and goes to the menu, while that of the law leaves
 * it open for the tables. Tests of the law start from underTheLaw and change its choices
 * afterwards, since it would overwrite them.
 */
#include "dues/fines/fines.h"

#include "tests/support/office_test.h"

namespace zu::fines {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class Fines : public OfficeTest {
protected:
    // The printout is begun before FinesMain runs, and closing it is left to the program. The
    // result is the program to go to next, or nullopt if the answers run out while it still waits
    // for one.
    std::optional<Program> print(const Answers& answers = {}) {
        BeginPrintout(office, Printout::TaxesSheet);
        return play(FinesMain, answers);
    }

    // A base case whose quality, other buildings and completion add no factor to the value. The
    // budget is in ΕΥΡΩ and is valued at 340.75 drachmae each, so 100 becomes 34075.
    void underTheLaw(Single area, Single budget) {
        study.specialCase = SpecialCase::Law1337;
        study[SpaceKind::DwellingsTo150] = {.useArea = area, .useBudget = budget};
        study.legalUseCategory = LegalUseCategory::A;
        study.legalQuality = LegalQuality::Plain;
        study.legalOtherBuildings = LegalOtherBuildings::None;
        study.legalCompletion = 100;
        study.legalConstructionAge = LegalConstructionAge::UnderTenYears;
        study.legalDeclarationTime = LegalDeclarationTime::AfterDecember1989;
    }
};

TEST_F(Fines, PrintsTheSheetOfTheDecree) {
    study.specialCase = SpecialCase::Decree267;
    study[SpaceKind::DwellingsTo150].useArea = 100.5;
    study[SpaceKind::CommonSpaces].useArea = 19.5;
    // Half of the hundredth of a m² that a space needs to be listed.
    study[SpaceKind::Shops].useArea = 0.005;
    study[SpaceKind::Auxiliary].useArea = 40;
    study[SpaceKind::Special1].useArea = 50;
    study.spaceUseNames[SpaceKind::Special1] = u"Υπόστεγα...................";
    study.pausePerPage = true;

    EXPECT_EQ(print({""}), Program::Menu);

    EXPECT_FALSE(office.printChannel.isOpen());
    ExpectPrintout(printed(), "dues/fines/decree_sheet.txt");
}

TEST_F(Fines, ListsOnlyWhatHasAHundredthOfASquareMetre) {
    // Just under the limit and exactly on it: .0099 is left out, though rounded to hundredths it
    // would pass for .01.
    study[SpaceKind::Shops].useArea = 0.0099;
    study[SpaceKind::Offices].useArea = 0.01;
    print();
    EXPECT_THAT(printed(), Not(HasSubstr("ΚΑΤΑΣΤΗΜΑΤΑ")));
    EXPECT_THAT(printed(), HasSubstr("\nΓΡΑΦΕΙΑ....................     .01 \n---"));
    EXPECT_THAT(printed(), HasSubstr("\nΚΑΤΑΤΑΞΗ ΚΥΡΙΩΝ ΧΩΡΩΝ\nΚΑΤΗΓΟΡΙΑ Β2    ΕΜΒΑΔΟΝ = .01 \n---"));
    EXPECT_THAT(printed(), Not(HasSubstr("ΒΟΗΘΗΤΙΚΩΝ")));
}

TEST_F(Fines, AuxiliarySpacesAloneHaveNoClass) {
    study[SpaceKind::Auxiliary].useArea = 40;
    print();
    EXPECT_THAT(printed(), HasSubstr("ΚΑΤΗΓΟΡΙΑ -    ΕΜΒΑΔΟΝ = 40 \n"));
}

TEST_F(Fines, PrintsTheSheetOfTheLawAndLeavesTheChannelToTheTables) {
    underTheLaw(200, 100000);
    study.legalUseCategory = LegalUseCategory::B;
    study.legalQuality = LegalQuality::Luxurious;
    study.legalOtherBuildings = LegalOtherBuildings::One;
    study.legalCompletion = 80;
    study.projectTitle = u"ΕΞΟΧΙΚΗ ΚΑΤΟΙΚΙΑ";
    study.ownerName = u"Ν. ΠΕΤΡΟΥ";
    study.ikaTableCopies = 2;

    EXPECT_EQ(print(), Program::Table);

    EXPECT_TRUE(office.printChannel.isOpen());
    ExpectPrintout(printed(), "dues/fines/law_sheet.txt");
}

TEST_F(Fines, TheLawSheetNamesOnlyTheFactorsOfTheValueThatApply) {
    // 10000 ΕΥΡΩ X 340.75 = 3407500 drachmae, 34075 for each of the 100 m². A choice whose factor
    // is 1 leaves no "X 1" in the line.
    underTheLaw(100, 10000);
    const struct {
        LegalQuality quality;
        LegalOtherBuildings others;
        std::string line;
    } cases[] = {
        // 34075 X 1.2 = 40890 a m², of a building that is all built.
        {LegalQuality::Usual, LegalOtherBuildings::None, "= 3407500 X 1.2 = 4089000 \n"},
        // 34075 X 1.15 = 39186.25 a m².
        {LegalQuality::Plain, LegalOtherBuildings::Several, "= 3407500 X 1.15 = 3918625 \n"},
    };
    for (const auto& [quality, others, line] : cases) {
        study.legalQuality = quality;
        study.legalOtherBuildings = others;
        print();
        EXPECT_THAT(printed(), HasSubstr("\nΣΥΜΒΑΤΙΚΗ ΑΞΙΑ ΑΥΘΑΙΡΕΤΟΥ " + line));
    }
}

TEST_F(Fines, MarksTheMinimumsAndHalvesTheSpecialContribution) {
    // 34075 drachmae on 10 m² are 3407.5 a m². The fine of 2 X 3407.5 = 6815 is raised to 20000,
    // and the tenth of the value, 3407.5, to 10000.
    underTheLaw(10, 100);
    print();
    EXPECT_THAT(printed(), HasSubstr("ΑΥΘΑΙΡΕΤΟΥ = 34075 \n"));
    EXPECT_THAT(printed(), HasSubstr("( 10 X .2 ) X 3407.5 = 20000 min\n"));
    EXPECT_THAT(printed(), HasSubstr("\n 34075 X 10% = 10000 min\n"));

    // Here the value is the volumetric budget, already in drachmae. Both the rate and the minimum
    // are halved: 1 X 3407.5 is raised to 10000. The annual .3 X 3407.5 = 1022.25 is printed as
    // 1022 with no minimum.
    study.legalDeclarationTime = LegalDeclarationTime::UnderTheLaw;
    study.legalVolumetricBudget = 34075;
    study.pausePerPage = true;
    print({""});
    EXPECT_THAT(printed(), HasSubstr("ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ............... 34075 \n"));
    EXPECT_THAT(printed(), HasSubstr("ΕΙΔΙΚΗ ΕΙΣΦΟΡΑ :\n( 10 X .1 ) X 3407.5 = 10000 min\n"));
    EXPECT_THAT(printed(), EndsWith("( 10 X .03 ) X 3407.5 = 1022 \n\n\n" + std::string(75, '-') + "\n␌"));
}

TEST_F(Fines, TheLawSheetReachesThePrinterWithItsFormFeedBeforeThePaperIsChanged) {
    underTheLaw(10, 100);
    study.pausePerPage = true;
    study.ikaTableCopies = 1;

    // With no answer given the program stops at the pause. The whole page has to be out by then,
    // or the user would change the paper too early.
    EXPECT_EQ(print(), std::nullopt);
    EXPECT_THAT(printed(), EndsWith(std::string(75, '-') + "\n␌"));
    EXPECT_EQ(row(1), "Αλλάξτε σελίδα στο PRINTER και δώστε <ENTER> για να συνεχίσετε");
    EXPECT_EQ(tones(), 1);

    EXPECT_EQ(print({""}), Program::Table);
    EXPECT_TRUE(office.printChannel.isOpen());
}

TEST_F(Fines, TheLawWithoutAnAreaGivesANoticeAndNoSheet) {
    underTheLaw(0, 0);
    EXPECT_EQ(print({""}), Program::Menu);
    EXPECT_EQ(row(1), "ΔΕΝ ΕΧΕΤΕ ΔΩΣΕΙ ΤΟ ΕΜΒΑΔΟΝ ΤΟΥ ΚΤΗΡΙΟΥ");
    EXPECT_EQ(printed(), "");
}

}  // namespace
}  // namespace zu::fines
