/*
 * Sends short texts through a print channel and reads back the files of the scratch office. In the
 * run mode that the tests start with, fee sheets and cost forms go to LPT1; in RunMode::Desk the
 * permit forms go to KM3. The last test joins such print files into KEIM-DOS.TXT.
 */
#include <filesystem>
#include <map>

#include "tests/support/office_test.h"

namespace zu {
namespace {

using testing::ElementsAre;

class Printing : public OfficeTest {
protected:
    void print(Printout printout, TextView text) {
        PrintChannel& out = BeginPrintout(office, printout);
        out.line(text);
        EndPrintPage(out);
        out.close();
    }
};

TEST_F(Printing, ThePrinterPortIsAddedToAndAPrintFileReplaced) {
    print(Printout::FeeSheet, u"Αω│");
    print(Printout::CostForms, u"2");
    EXPECT_EQ(scratch.read("LPT1"), "\x80\xE0\xB3\r\n\f2\r\n\f");

    study.runMode = RunMode::Desk;
    print(Printout::PermitForms, u"first");
    print(Printout::PermitForms, u"second");
    EXPECT_EQ(scratch.read("KM3"), "second\r\n\f");
}

TEST_F(Printing, ThePageReachesThePrinterBeforeThePause) {
    study.pausePerPage = true;
    // No key is waiting, so the pause ends in InputEnded and print never gets to its close; the
    // page and its form feed must be in the port by then.
    EXPECT_THROW(print(Printout::FeeSheet, u"page"), InputEnded);
    EXPECT_EQ(scratch.read("LPT1"), "page\r\n\f");
    EXPECT_EQ(row(1), "Αλλάξτε σελίδα στο PRINTER και δώστε <ENTER> για να συνεχίσετε");
}

TEST_F(Printing, ATextThatPassesTheEdgeOfThePaperGoesOnUnderItsOwnStart) {
    PrintChannel& out = BeginPrintout(office, Printout::FeeSheet);
    const Text owner = u"ΑΝΑΓΝΩΣΤΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ ΚΑΙ ΣΙΑ ΕΤΕΡΟΡΡΥΘΜΗ ΕΤΑΙΡΕΙΑ";
    // The name starts at column 40 and its first four words take 32, up to 72; the next needs 12
    // more, which passes 80.
    out.line(Repeated(u'.', 40), owner, u" ΑΦΜ");
    // A full row leaves no room, so 1229 starts a new one; the empty text adds none.
    out.line(Repeated(u'.', 80), u"", u"1229");
    out.close();
    EXPECT_EQ(printed(),
              "........................................ΑΝΑΓΝΩΣΤΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ ΚΑΙ ΣΙΑ\n"
              "                                        ΕΤΕΡΟΡΡΥΘΜΗ ΕΤΑΙΡΕΙΑ ΑΦΜ\n" +
                  std::string(80, '.') + "\n1229\n");
}

TEST_F(Printing, TheJoinKeepsThePrintFilesByteForByteInTheirOrder) {
    const std::pair<std::map<std::string, Bytes>, Bytes> cases[] = {
        {{}, ""},
        {{{"KM1", "fees\f"}, {"KM4", "cost\f"}}, "fees\fcost\f"},
        {{{"km3", "forms"}, {"KM2", "taxes"}, {"KM1", "fees"}}, "feestaxesforms"},
    };
    // The folder is shared by the cases, so a join must replace the last result and remove the
    // files it joined.
    for (const auto& [files, joined] : cases) {
        for (const auto& [name, content] : files) scratch.write(name, content);
        JoinPrintFiles(office.folder);
        EXPECT_EQ(scratch.read("KEIM-DOS.TXT"), joined);
        EXPECT_THAT(scratch.names(), ElementsAre("KEIM-DOS.TXT"));
    }
}

}  // namespace
}  // namespace zu
