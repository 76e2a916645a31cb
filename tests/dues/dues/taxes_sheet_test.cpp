/*
 * Checks the sheet of taxes and contributions on the screen, under menu answer 17, and on the
 * printer, under 18. The fixture starts from the worked study, and ask() sets the menu answer and
 * plays the rest. Besides the text, the tests follow the pages across two sheets, the place of the
 * fines on the screen and the program that comes next, which may inherit an open print channel.
 */
#include "dues/dues/dues.h"
#include "tests/support/worked_study.h"

namespace zu::dues {
namespace {

using testing::HasSubstr;

class TaxesSheet : public OfficeTest {
protected:
    TaxesSheet() { study = WorkedStudy(); }

    // The menu answer has to be in the study before DuesMain starts, because it decides which
    // sheet is offered.
    std::optional<Program> ask(TextView menuAnswer, const Answers& answers) {
        study.workText = menuAnswer;
        return play(DuesMain, answers);
    }

    // The landscaping budget is taxed only when it has a fee, hence the supervision fee of 250
    // beside it.
    void addEveryOptionalLine() {
        study.specialCase = SpecialCase::ChangeOfUse;
        study.modificationBudget = 8000;
        study[StudyKind::Landscaping].kindBudget = 12000;
        study[StudyKind::Landscaping].supervisionFee = 250;
        study.ownerExemption = 20000;
        study.khExemptBudget = 5000;
        study.tsmedeOnSupervision = false;
    }

    /// 100 m² of category Α, finished and declared late.
    void makeUnauthorised(Single budget) {
        study.specialCase = SpecialCase::Law1337;
        // An area of 100 with the given budget is what the fines are worked out from; a test below
        // sets the area to 0 and they disappear.
        study[SpaceKind::DwellingsTo150] = {1, 100, budget};
        study.legalUseCategory = LegalUseCategory::A;
        study.legalCompletion = 100;
        study.legalDeclarationTime = LegalDeclarationTime::AfterDecember1989;
    }
};

TEST_F(TaxesSheet, ShowsTheWorkedStudy) {
    // The answer 05 counts as 5, and the second answer only ends the wait at the bottom of the
    // finished screen.
    EXPECT_EQ(ask(u"17", {"05", "anything"}), Program::Menu);
    ExpectPrintout(screen(), "dues/dues/taxes_screen.txt");
    EXPECT_THAT(scratch.names(), testing::IsEmpty());
}

TEST_F(TaxesSheet, PrintsTheWorkedStudy) {
    EXPECT_EQ(ask(u"18", {"5"}), Program::Menu);
    ExpectPrintout(printed(), "dues/dues/taxes_sheet.txt");
    EXPECT_FALSE(office.printChannel.isOpen());
}

TEST_F(TaxesSheet, PrintsEveryOptionalLineToItsPrintFile) {
    addEveryOptionalLine();
    study.runMode = RunMode::Desk;
    study.pausePerPage = true;
    // The empty answer is for the pause at the paper, and desk mode sends the sheet to KM2.
    EXPECT_EQ(ask(u"18", {"5", ""}), Program::Menu);
    ExpectPrintout(printed("KM2"), "dues/dues/taxes_sheet_in_full.txt");
    EXPECT_EQ(tones(), 1);
}

/// The pages of a printout, each ended by its form feed: none is left open and none is empty.
std::vector<std::string> PagesOf(const std::string& printout) {
    const std::string formFeed = "␌";
    std::vector<std::string> pages;
    std::size_t begin = 0;
    // Each round takes the text up to the next form feed and moves past the mark. Whatever follows
    // the last mark is not added as a page, so begin falls short of the end and the check below
    // reports it.
    for (std::size_t end; (end = printout.find(formFeed, begin)) != std::string::npos;) {
        pages.push_back(printout.substr(begin, end - begin));
        begin = end + formFeed.size();
    }
    EXPECT_EQ(begin, printout.size()) << "a page left open";
    for (const std::string& page : pages) {
        EXPECT_NE(page.find_first_not_of(" \n"), std::string::npos) << "an empty page";
    }
    return pages;
}

TEST_F(TaxesSheet, BeginsOnAPageOfItsOwnAfterTheFeeSheetOnThePrinterAndUnderTheFrontEnd) {
    for (const RunMode runMode : {RunMode::Plain, RunMode::Desk}) {
        SCOPED_TRACE(static_cast<int>(runMode));
        study.runMode = runMode;
        ask(u"16", {"5"});
        ask(u"18", {"5"});
        // In desk mode each sheet has a print file of its own, and they have to be joined before
        // the pages can be counted. In plain mode both sheets follow one another in LPT1.
        if (runMode == RunMode::Desk) JoinPrintFiles(office.folder);
        const std::vector<std::string> pages =
            PagesOf(printed(runMode == RunMode::Desk ? "KEIM-DOS.TXT" : "LPT1"));
        // An assertion, because the lines below index the pages and must not run with fewer.
        ASSERT_EQ(pages.size(), 3);
        EXPECT_THAT(pages[1], testing::StartsWith("ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ\n"));
        EXPECT_THAT(pages[2], testing::StartsWith("                         Φ Ο Ρ Ο Λ Ο Γ Ι Κ Α"));
    }
}

TEST_F(TaxesSheet, NamesAModificationAndAWholeExemption) {
    study.specialCase = SpecialCase::ModificationSameArea;
    study.modificationBudget = 8000;
    ask(u"17", {"8", "1", "5"});
    EXPECT_EQ(row(3), "    ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΤΡΟΠΟΠΟΙΗΣΗΣ ΜΕΛΕΤΗΣ=     8000");
    EXPECT_EQ(row(4), "Ο ΙΔΙΟΚΤΗΤΗΣ ΑΠΑΛΛΑΣΣΕΤΑΙ ΑΠΟ ΟΛΕΣ ΤΙΣ ΚΡΑΤΗΣΕΙΣ ΠΟΥ ΤΟΝ ΑΦΟΡΟΥΝ");
}

// Exemptions of 150000 and 120000 must print exactly what 100000 and 100000 do, the budget being
// 100000. LPT1 is emptied before each sheet so that the two texts can be compared.
TEST_F(TaxesSheet, CountsAndShowsAnExemptionBeyondTheBudgetAsTheWholeBudget) {
    const auto print = [&](Single ownerExemption, Single khExemptBudget) {
        scratch.write("LPT1", "");
        study.ownerExemption = ownerExemption;
        study.khExemptBudget = khExemptBudget;
        ask(u"18", {"5"});
        return printed();
    };
    const std::string beyond = print(150000, 120000);
    EXPECT_EQ(beyond, print(100000, 100000));
    EXPECT_THAT(beyond, HasSubstr("ΟΙ ΚΡΑΤΗΣΕΙΣ ΙΔΙΟΚΤΗΤΟΥ ΕΓΙΝΑΝ ΕΠΙ ΠΡΟΥΠΟΛΟΓ.: 100000 - 100000 \n"));
    EXPECT_THAT(beyond, HasSubstr("\nΑπό το ΚΗ εξαιρείται πρυπολογισμός = 100000 \n"));
}

// The fine for building is a quarter of the budget in drachmae, 12500 × 340.75 = 4259375, and the
// yearly one a tenth, 1703750. Both fit in the empty left half beside the summary.
TEST_F(TaxesSheet, ShowsTheFinesBesideTheSummary) {
    makeUnauthorised(50000);
    ask(u"17", {"5"});
    EXPECT_EQ(row(18), " ΠΡΟΣΤΙΜΑ ΤΟΥ Ν1337/83                    ΑΜΟΙΒΗ ΕΠΙΒΛΕΨΗΣ=    3000");
    EXPECT_EQ(row(20), " Πρόστιμο ανέγερσης = 4259375 δρχ         -------------------------");
    EXPECT_EQ(row(21), " Ετήσιο πρόστιμο διατήρησης = 1703750 δρχ ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =   13115");
    EXPECT_EQ(row(22), " <ENTER>=Επιστροφή στο κεντρικό MENU");

    study[SpaceKind::DwellingsTo150].useArea = 0;
    ask(u"17", {"5"});
    EXPECT_FALSE(shown("ΠΡΟΣΤΙΜΑ"));
}

// With answer 2 the left half holds figures of the dues, so the fines go to the rows below them.
TEST_F(TaxesSheet, MovesTheFinesBelowWhereTheyWouldCoverFigures) {
    makeUnauthorised(50000);
    study.legalDeclarationTime = LegalDeclarationTime::UnderTheLaw;
    study.legalVolumetricBudget = 1000000;
    ask(u"17", {"2", "5"});
    EXPECT_THAT(screen(), HasSubstr("ΤΣΜΕΔΕ Επίβλεψης= 90                      ΑΜΟΙΒΗ ΕΠΙΒΛΕΨΗΣ=    3000\n"
                                    "Παράβ.+χαρτ.+ΟΓΑ= 2.61                     ΣΥΝΟΛΟ  ΤΑΜΕΙΩΝ=    5615\n"));
    EXPECT_EQ(row(23), " Ειδική εισφορά = 125000 δρχ");

    makeUnauthorised(40'000'000);
    ask(u"17", {"2", "5"});
    EXPECT_EQ(row(20), std::string(42, ' ') + "ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =   13115");
    // A tenth of the budget is 1363000000 drachmae. Singles of this size are 128 apart, so the
    // nearest one, 1363000064, is printed.
    EXPECT_EQ(row(24), " Ετήσιο πρόστιμο διατήρησης = 1363000064 δρχ");

    // Beside the summary, a fine of eight digits would touch it.
    makeUnauthorised(378000);
    ask(u"17", {"5"});
    EXPECT_EQ(row(20), std::string(42, ' ') + "ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =   13115");
    EXPECT_EQ(row(24), " Ετήσιο πρόστιμο διατήρησης = 12880350 δρχ");
}

// The next program goes on writing to the same printout, so the channel must not be closed here.
// The table of the areas needs a budget from areas, hence the first line.
TEST_F(TaxesSheet, LeavesTheChannelOpenForWhatFollows) {
    study.areaBudget = study.budget;
    const std::pair<SpecialCase, Program> cases[] = {{SpecialCase::None, Program::Table},
                                                     {SpecialCase::Law1337, Program::Fines},
                                                     {SpecialCase::Decree267, Program::Fines}};
    for (const auto& [specialCase, next] : cases) {
        study.specialCase = specialCase;
        EXPECT_EQ(ask(u"18", {"5"}), next);
        EXPECT_TRUE(office.printChannel.isOpen());
    }
}

// An empty answer leaves either sheet without printing, and the unknown 21 returns without asking.
// No print file may be created in any of the three.
TEST_F(TaxesSheet, PrintsNothingUnlessAsked) {
    EXPECT_EQ(ask(u"18", {""}), Program::Menu);
    EXPECT_EQ(ask(u"16", {""}), Program::Menu);
    EXPECT_EQ(ask(u"21", {}), Program::Menu);
    EXPECT_THAT(scratch.names(), testing::IsEmpty());
}

}  // namespace
}  // namespace zu::dues
