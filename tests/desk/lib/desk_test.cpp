/*
 * Runs a desk on a scratch folder and checks what it makes of the files there: the letter table,
 * the printout, the settings and the export. A test writes raw bytes into the folder, lets the
 * desk or one of its helpers read them, and compares the resulting lines, the exported document or
 * the names left in the folder. Text goes in with one byte for each letter, and comes out as
 * Unicode in a preview or in another one-byte code in the export. Where a call must fail, the
 * tests also check what it leaves behind.
 */
#include "desk/lib/desk.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/lib/base/code_page.h"
#include "core/lib/files/letter_file.h"
#include "desk/lib/pages.h"
#include "desk/lib/preview.h"
#include "desk/lib/word_export.h"
#include "tests/support/chance.h"
#include "tests/support/scratch_folder.h"

namespace zu::desk {
namespace {

using testing::ElementsAre;

// 33 dashes, the 14 characters of the caption and 33 more dashes make a line of 80 columns.
const Text separator = Dashes(33) + u"Αλλαγή σελίδας" + Dashes(33);

class DeskFiles : public testing::Test {
protected:
    // The letter table is built from the folder at each call, so a test can change the letter file
    // between two conversions.
    ConvertedLine converted(BytesView line) const { return ConvertLine(line, LetterTable(folder)); }

    std::vector<Text> previewOf(BytesView printed, PreviewMode mode) const {
        scratch.write("KEIM-DOS.TXT", printed);
        return PreviewLines(desk.readPrintout(), mode);
    }

    // The order matters: the folder is built from the scratch path, and the desk from the folder.
    ScratchFolder scratch;
    Folder folder{scratch.path()};
    Desk desk{folder};
};

TEST_F(DeskFiles, KeepsLettersAndTurnsSymbolsIntoLookAlikes) {
    // Both sides of a pair have the same length, so that columns stay aligned: nine box characters
    // become nine dashes, and a tab becomes one blank, not a jump.
    const std::pair<TextView, TextView> cases[] = {
        {greekLetters, greekLetters}, {u"Abc 1.5-(x)~", u"Abc 1.5-(x)~"},
        {u"╔═══╗┤╣┼┌", u"---------"}, {u"░│║█▀", u"|||||"},
        {u"÷≈∙·√■", u":=..V-"},       {u"±≤°ⁿ²\u00A0\t\x1A", u"        "},
    };
    for (const auto& [printed, shown] : cases) {
        const ConvertedLine line = converted(ToCodePage737(printed));
        EXPECT_EQ(line.text, Text(shown));
        EXPECT_FALSE(line.pageBreak);
    }
    EXPECT_EQ(converted(Bytes(300, '\x80')).text, Text(300, u'Α'));
    EXPECT_EQ(converted("a\fb").text, u"ab");
    EXPECT_TRUE(converted("a\fb").pageBreak);
}

TEST_F(DeskFiles, FollowsTheLetterFileOnlyWhenItIsWhole) {
    WriteLetterFile(folder);
    Bytes letters = scratch.read("ZU-CHAR");
    // Each letter has three bytes in the file. Exchanging the first bytes of the first two makes
    // 0x98 read as β and 0x99 as α.
    std::swap(letters[0], letters[3]);
    scratch.write("ZU-CHAR", letters);
    EXPECT_EQ(converted("\x98\x99\x9A").text, u"βαγ");

    // 66 letters are too few. The shortened file still holds the exchange, so αβγ shows that it is
    // dropped as a whole.
    scratch.write("ZU-CHAR", letters.substr(0, 66 * 3));
    EXPECT_EQ(converted("\x98\x99\x9A").text, u"αβγ");
}

TEST_F(DeskFiles, PreviewMarksEveryPageButAnEmptyLastOne) {
    // The third page opens with an empty line, which is kept. Nothing follows the last form feed,
    // so it brings no separator.
    EXPECT_THAT(previewOf("a\r\n\fb\r\n\f\r\nc\r\n\f", PreviewMode::WholeText),
                ElementsAre(u"a", separator, u"b", separator, u"", u"c"));

    Bytes pagesOfOneLine;
    for (int page = 0; page < 30; ++page) pagesOfOneLine += "a\r\n\f";
    // The limit of 20 counts lines of text; the 19 separators between them come on top.
    EXPECT_EQ(previewOf(pagesOfOneLine, PreviewMode::FirstLines).size(), 20u + 19u);

    EXPECT_THROW(previewOf("", PreviewMode::WholeText), std::exception);
}

// Printed, and then killed before its way out: the pages wait in the print files.
TEST_F(DeskFiles, ReadsThePagesOfAKilledSuiteOnceItHasEnded) {
    scratch.write("KM1", "fees\r\n");
    scratch.write("KM3", "\fforms\r\n\f");
    {
        // The held lock stands for a suite at work. Reading is refused until the end of this
        // block, and the print files stay untouched.
        const auto runningSuite = FolderLock::acquire(folder);
        EXPECT_THROW(desk.readPrintout(), FileError);
        EXPECT_THAT(scratch.names(), ElementsAre("KM1", "KM3"));
    }

    // There is no KM2, and that is no fault. The form feed that opens KM3 makes the page break
    // between the two parts.
    EXPECT_THAT(PreviewLines(desk.readPrintout(), PreviewMode::WholeText),
                ElementsAre(u"fees", separator, u"forms"));
    EXPECT_THAT(scratch.names(), ElementsAre("KEIM-DOS.TXT"));
}

TEST_F(DeskFiles, ExportFillsEachPageUpToItsLength) {
    // The name is in lower case here, and the export must find the file all the same.
    scratch.write("keim-dos.txt", "\x80\x98\xAA\xEA\xF5\r\nb\r\n\fc\r\n\f");
    const std::pair<double, BytesView> cases[] = {
        {0, "\xC1\xE1\xF2\xA2\xDB\r\nb\r\nc\r\n\r\n"},
        {2, "\xC1\xE1\xF2\xA2\xDB\r\nb\r\nc\r\n\r\n\r\n"},
        {2.5, "\xC1\xE1\xF2\xA2\xDB\r\nb\r\n\r\nc\r\n\r\n\r\n\r\n"},
        {3.5, "\xC1\xE1\xF2\xA2\xDB\r\nb\r\n\r\nc\r\n\r\n\r\n\r\n"},
    };
    // With a length of 2 the first page is full, the second gets one blank line, and the empty
    // last page stays a single line. The lengths 2.5 and 3.5 both give three lines a page, which
    // neither rounding up, nor cutting off, nor rounding to even would do.
    for (const auto& [pageLines, document] : cases) {
        desk.exportPrintout(pageLines);
        EXPECT_EQ(scratch.read("VU-DOVU.DOC"), document) << pageLines;
    }

    EXPECT_THROW(desk.exportPrintout(32769), std::exception);
    // The refused length was not stored: 3.5 is the last one that was exported.
    EXPECT_EQ(desk.preferences().exportPageLines, 3.5);
}

TEST_F(DeskFiles, DamagedFilesAreStillPreviewedPrintedAndExported) {
    WriteLetterFile(folder);
    const Bytes letters = scratch.read("ZU-CHAR");
    Bytes sheet;
    for (int line = 1; line <= 60; ++line) sheet += line % 25 == 0 ? "\f" : "\x80\x98 12.5 \xC4\xC4\xC4\r\n";
    const PrintArea slip = {200, [](const PrintedLine& line) { return line.text.size() <= 20; }};

    Dice dice;
    for (int round = 0; round < 300; ++round) {
        scratch.write("ZU-CHAR", Damaged(letters, dice));
        scratch.write("IKA", Damaged(Bytes(500, '\0'), dice));
        // The first line stays whole, so the printout is never empty, which would throw.
        scratch.write("KEIM-DOS.TXT", "first\r\n" + Damaged(sheet, dice));
        const Desk damaged(folder);
        const Paper paper = damaged.preferences().paper;
        const ConvertedLines printout = damaged.readPrintout();

        // The preview may lack one line at most, that of an empty last page.
        EXPECT_GE(PreviewLines(printout, PreviewMode::WholeText).size() + 1, printout.size());
        for (const Page& page : FitToPaper(PrintoutPages(printout, paper), paper, slip)) {
            EXPECT_TRUE(std::ranges::all_of(page, slip.isWideEnoughFor));
        }
        // Without a page length each converted line gives exactly one line end, whatever bytes the
        // damage has put into it.
        EXPECT_EQ(std::ranges::count(WordExport(printout, 0), '\n'), std::ssize(printout));
    }
}

TEST_F(DeskFiles, ChangesOnlyItsOwnSettings) {
    const SettingsFile settings(folder);
    // There is no settings file yet, which counts as Letter, so the first change gives A4.
    EXPECT_EQ(desk.togglePaper(), Paper::A4);
    EXPECT_EQ(desk.togglePaper(), Paper::Letter);
    settings.write({{Setting::Lambda, 0.25}, {Setting::PaperSize, 9}});
    // The unknown code 9 counts as A4, so the change leads to Letter, stored as 1 below.
    EXPECT_EQ(desk.togglePaper(), Paper::Letter);
    scratch.write("VU-DOVU.DOC", "old");

    desk.prepareForNewStudy();

    // The old export is gone, while the value of Lambda has outlived the preparation.
    EXPECT_THAT(scratch.names(), ElementsAre("IKA"));
    EXPECT_EQ(settings.read()[Setting::Lambda], 0.25);
    EXPECT_EQ(settings.read()[Setting::RunMode], 2);
    EXPECT_EQ(settings.read()[Setting::ColourScreen], 1);
    EXPECT_EQ(settings.read()[Setting::PaperSize], 1);
}

TEST_F(DeskFiles, PreparesNoStudyWhereTwoFilesOfTheSuiteDifferOnlyInCase) {
    scratch.write("ARX-0", "one");
    scratch.write("arx-0", "other");
    scratch.write("VU-DOVU.DOC", "old");

    // The clash is found before anything is changed: the old export is still there and no settings
    // file has been written.
    EXPECT_THROW(desk.prepareForNewStudy(), AmbiguousFileName);

    EXPECT_THAT(scratch.names(), ElementsAre("ARX-0", "VU-DOVU.DOC", "arx-0"));
}

}  // namespace
}  // namespace zu::desk
