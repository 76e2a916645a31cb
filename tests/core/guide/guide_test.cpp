/*
 * Plays GuideMain with scripted answers and compares the screen, the written file and the printout
 * with the lines of GuideText. The length of 487 lines runs through the tests: a line added or
 * removed also shifts the chapter positions, the last page and the line counts.
 */
#include "core/guide/guide.h"

#include <algorithm>

#include "core/guide/guide_text.h"
#include "core/lib/base/code_page.h"
#include "platform/unicode.h"
#include "tests/support/office_test.h"

namespace zu::guide {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using Guide = OfficeTest;

// Counts lines from 1, as the chapter list below does, and adds the three blanks by which the
// screen indents the text.
std::string Line(std::size_t number) {
    return ToUtf8(Trimmed(u"   " + Text(GuideText()[number - 1])));
}

TEST_F(Guide, TheTextFitsItsPagesAndItsCodePage) {
    // An assertion that stops the test, because the headings are then looked up by index and a
    // shorter text would be read beyond its end.
    ASSERT_EQ(GuideText().size(), 487u);
    for (const TextView line : GuideText()) {
        EXPECT_LE(line.size(), 70u) << ToUtf8(line);
        EXPECT_TRUE(std::ranges::all_of(line, IsPrintable)) << ToUtf8(line);
    }
    const std::pair<std::size_t, const char*> chapters[] = {{1, "ΑΝΤΙ ΠΡΟΛΟΓΟΥ"},  {28, "ΚΕΦΑΛΑΙΟ -Α-"},
                                                            {319, "ΚΕΦΑΛΑΙΟ -Β-"}, {388, "ΚΕΦΑΛΑΙΟ -Γ-"},
                                                            {436, "ΚΕΦΑΛΑΙΟ -Δ-"}, {473, "ΕΠΙΛΟΓΟΣ"}};
    for (const auto& [line, heading] : chapters) EXPECT_THAT(Line(line), HasSubstr(heading));
}

TEST_F(Guide, UnderTheFrontEndOnlyWritesItsFile) {
    // Not merely in an office where the front end has left its run mode.
    SaveIkaValue(office.settings, Setting::RunMode, 2);
    EXPECT_EQ(play(GuideMain, {"3"}), Program::Intro);

    study.runMode = RunMode::Desk;
    EXPECT_EQ(play(GuideMain, {}), Program::None);
    const std::string file = printed("ZU-GUIDE.TXT");
    EXPECT_THAT(file, StartsWith("      ΑΝΤΙ ΠΡΟΛΟΓΟΥ\n"));
    EXPECT_EQ(std::ranges::count(file, '\n'), 487);
}

TEST_F(Guide, PagesForwardsAndBackwards) {
    const std::pair<Answers, std::size_t> walks[] = {{{"1", "-1", "-2"}, 1},
                                                     {{"1", ""}, 22},
                                                     {{"1", "", "-1"}, 21},
                                                     {{"1", "", "x", "-2"}, 22},
                                                     {{"1", "", "-1", "-2"}, 1}};
    for (const auto& [answers, top] : walks) {
        play(GuideMain, answers);
        EXPECT_EQ(row(1), Line(top));
        EXPECT_EQ(row(21), Line(top + 20));
    }
    Answers toTheEnd(24);
    toTheEnd.front() = "1";
    play(GuideMain, toTheEnd);
    EXPECT_EQ(row(4), Line(487));
    EXPECT_EQ(row(8), " ΤΕΛΟΣ ΟΔΗΓΙΩΝ");
}

TEST_F(Guide, PrintsWithoutPageBreaksButEndsItsLastPageUnlessTheUserBacksOut) {
    EXPECT_EQ(play(GuideMain, {"2", "1", "", "3"}), Program::Intro);
    EXPECT_EQ(tones(), 1);
    // Backing out must leave no port file at all, not merely an empty one.
    EXPECT_FALSE(scratch.has("LPT1"));

    play(GuideMain, {"2", ""});
    EXPECT_THAT(printed(), StartsWith("        Π Ρ Ο Γ Ρ Α Μ Μ Α   Α Μ Ο Ι Β Ω Ν   Μ Η Χ Α Ν Ι Κ Ω Ν\n"
                                      "        =====================================================\n"
                                      "\n"
                                      "        Αφορά την έκδοση οικοδομικών αδειών και υπολογίζει τις\n"
                                      "           αμοιβές μηχανικών και τις εισφορές διαφόρων ταμείων\n"
                                      "        Ενημέρωση: Σεπτέμβριος 2004\n"
                                      "\n"
                                      "\n"
                                      "        ΑΝΤΙ ΠΡΟΛΟΓΟΥ\n"));
    EXPECT_THAT(printed(), EndsWith("καλή δουλειά.\n␌"));
    // Eight heading lines come before the text, blank ones included. The exact sum shows that no
    // lines were added between pages.
    EXPECT_EQ(std::ranges::count(printed(), '\n'), 8 + 487);
}

}  // namespace
}  // namespace zu::guide
