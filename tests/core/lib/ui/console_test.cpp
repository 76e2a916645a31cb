/*
 * Checks the text console of 25 rows by 80 columns: where output wraps and scrolls, what typed
 * answers accept, and how the Greek line editor turns keys into text. Keys are queued on the
 * terminal before the call that reads them, and rows are read back from the screen counted from 1.
 * The tones add up within a test, so later expectations include the earlier ones.
 */
#include "core/lib/ui/greek_line_input.h"
#include "platform/unicode.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

class ConsoleTest : public OfficeTest {
protected:
    Console& console = office.console;
};

// A full row does not wrap by itself: the 80 dashes take row 1 only, and the 81st of the next line
// falls on row 3. The line end on row 25 then moves everything up by one.
TEST_F(ConsoleTest, WrapsOnlyWhenACharacterFollowsAndScrollsAtTheBottom) {
    console.line(Dashes(80));
    console.line(Dashes(81));
    EXPECT_EQ(row(3), "-");
    console.lineAt(25, 1, u"last");
    EXPECT_EQ(row(2), "-");
    EXPECT_EQ(row(24), "last");
}

// Zones are 14 columns wide. The dashes end at column 28, and the next zone is then the one at 43,
// where a blank stands for the sign of .5.
TEST_F(ConsoleTest, WritesItemsInZonesAndControlCharactersAsBlanks) {
    console.line(u"a\f\033b", nextZone, -2, Dashes(11), nextZone, 0.5_s);
    EXPECT_EQ(row(1), "a  b          -2 -----------               .5");
}

// Refused characters make no sound; the one tone is for 12,5, which is not a number and is asked
// for again.
TEST_F(ConsoleTest, TypedLinesTakeOnlyWhatTheCodePageHolds) {
    terminal.type({"\bΑβ€\fé1x\b2", "12,5", "  7.5 "});
    EXPECT_EQ(console.ask(u"?"), u"Αβ12");
    EXPECT_EQ(row(1), "?Αβ12");
    EXPECT_EQ(console.askNumber(u"="), 7.5);
    EXPECT_EQ(tones(), 1);
}

// Sixteen characters are taken; two are erased and a 1 is added, which leaves fifteen on the row.
TEST_F(ConsoleTest, ANumberTakesNoMoreThanANumberNeedsAndItsField) {
    terminal.type({std::string(5000, '9') + "\b\b1", "12"});
    EXPECT_EQ(console.askValue(u"?"), 12);
    EXPECT_EQ(row(1), "?" + std::string(14, '9') + "1");
    EXPECT_EQ(tones(), 5000 - 16 + 1);  // and one for the number that ten digits cannot show

    terminal.type({"-1", "13", "12"});
    EXPECT_EQ(console.askNumber(u"=", {.least = 0, .most = 12}), 12);
    EXPECT_EQ(tones(), 4985 + 2);

    // Nor does the answer run on into the next row.
    terminal.type({"123456789", "1"});
    console.clear();
    EXPECT_EQ(console.askValue(Dashes(74)), 123456);
    EXPECT_EQ(row(1), std::string(74, '-') + "123456");
    EXPECT_EQ(console.askValue(Dashes(80)), 1);
    EXPECT_EQ(row(3), "1");
}

TEST_F(ConsoleTest, AnAnswerNeverScrollsItsPromptAway) {
    // A prompt on row 23 leaves its answer the rest of that row and the next, and the last for the line end.
    console.lineAt(1, 1, u"MENU");
    console.moveTo(23);
    terminal.type({std::string(5000, '7'), "1"});
    // The prompt takes 9 columns, which leaves 71 on its row and 80 on the next.
    EXPECT_EQ(console.ask(u" ΕΠΙΛΟΓΗ "), Repeated(u'7', 71 + 80));
    EXPECT_EQ(tones(), 5000 - 151);
    EXPECT_EQ(row(1), "MENU");
    EXPECT_EQ(row(24), std::string(80, '7'));
    // On the last row, the answer has the rest of it.
    EXPECT_EQ(console.ask(Dashes(78)), u"1");
    EXPECT_EQ(row(24), std::string(78, '-') + "1");
}

// A semicolon puts an accent on the next vowel and is lost before another letter; a backspace does
// not cancel it. An asterisk switches between Greek and Latin keys.
TEST_F(ConsoleTest, TheLineEditorTypesGreekOnLatinKeys) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kalhm;era 12", "Καλημέρα 12"},
        {"abcdefghijklmnopqrstuvwxyz", "αβψδεφγηιξκλμνοπ;ρστθωςχυζ"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ΑΒΨΔΕΦΓΗΙΞΚΛΜΝΟΠ:ΡΣΤΘΩΣΧΥΖ"},
        {";a;e;h;i;o;y;v;A;E;H;I;O;Y;V;ka", "άέήίόύώΆΈΉΊΌΎΏκα"},
        {"x;\be", "έ"},
        {";*a*a", "aα"},
        {"Ϊ;ω", "Ϊώ"},
    };
    study.greekInputMode = true;
    for (const auto& [keys, text] : cases) {
        terminal.type({keys});
        EXPECT_EQ(ToUtf8(GreekLineInput(console, study, u"")), text);
    }
}

TEST_F(ConsoleTest, TheLineEditorWrapsItsEchoAndStopsWhenFull) {
    terminal.type({std::string(82, '1'), "123\b\b"});
    EXPECT_EQ(GreekLineInput(console, study, Dashes(53)), Repeated(u'1', 80));
    EXPECT_EQ(tones(), 2);
    EXPECT_EQ(row(2), std::string(53, '1'));

    // The 3 wrapped onto the next row, so erasing it has to step back over the row's edge.
    EXPECT_EQ(GreekLineInput(console, study, Dashes(78)), u"1");
    EXPECT_EQ(row(3), std::string(78, '-') + "1");
}

// An empty answer keeps the field and 0 clears it. The refusal takes one more answer, the empty
// one after 12345, before it returns.
TEST_F(ConsoleTest, AFieldIsKeptClearedOrRefused) {
    Text field = u"old";
    const auto edit = [&] { return EditText(console, study, u"", field, {.length = 4}); };
    terminal.type({"", "12345", "", "1234", "0"});
    EXPECT_TRUE(edit());
    EXPECT_FALSE(edit());
    EXPECT_TRUE(shown("\n Μη δίνετε περισσότερα από 4 στοιχεία\n"));
    EXPECT_EQ(field, u"old");
    EXPECT_TRUE(edit());
    EXPECT_EQ(field, u"1234");
    EXPECT_TRUE(edit());
    EXPECT_EQ(field, u"");
}

}  // namespace
}  // namespace zu
