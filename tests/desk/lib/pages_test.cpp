/*
 * Checks how converted lines are laid out on pages: PrintoutPages and GuidePages divide them and
 * add the header, and FitToPaper then breaks what is too wide or too long for the printer.
 * Expected pages are compared by their texts, which include the blanks of the margin.
 */
#include "desk/lib/pages.h"

#include <gmock/gmock.h>

namespace zu::desk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

const Text title = Blanks(51) + u"ZU-DESK";

std::vector<Text> TextsOf(const Page& page) {
    std::vector<Text> texts;
    for (const PrintedLine& line : page) texts.push_back(line.text);
    return texts;
}

TEST(Pages, BeginAtEveryFormFeedUnderTheHeader) {
    // The flag marks a line that begins a page. The last one is empty with nothing after it, so
    // four flagged or first lines give three pages.
    const ConvertedLines printout = {{u"a"}, {u"b", true}, {u"", true}, {u"c"}, {u"", true}};

    const Pages letter = PrintoutPages(printout, Paper::Letter);
    ASSERT_THAT(letter, SizeIs(3));
    EXPECT_THAT(TextsOf(letter[1]), ElementsAre(title, u"   b"));
    EXPECT_THAT(TextsOf(letter[2]), ElementsAre(title, u"   ", u"   c"));

    const Page a4 = PrintoutPages(printout, Paper::A4).front();
    EXPECT_THAT(TextsOf(a4), ElementsAre(u"", title, u"", u"   a"));
    EXPECT_EQ(a4[1].typeface, titleTypeface);
}

TEST(Pages, OfTheInstructionsHold44And48Lines) {
    const Pages pages = GuidePages(ConvertedLines(487, {u"x"}), Paper::Letter);

    std::vector<long> counts;
    for (const Page& page : pages) counts.push_back(std::ranges::count(TextsOf(page), u"   x"));
    // 44 + 9 × 48 + 11 = 487: the first page holds four lines fewer than the others.
    EXPECT_THAT(counts, ElementsAre(44, 48, 48, 48, 48, 48, 48, 48, 48, 48, 11));
    // 44 lines fill the first page exactly, and a second one still follows, with its header and
    // number alone.
    EXPECT_THAT(TextsOf(GuidePages(ConvertedLines(44), Paper::A4).back()),
                ElementsAre(u"", u"", title, u"", Blanks(40) + u"2", u""));
}

TEST(Pages, LoseNoTextOnSmallPaper) {
    const PrintArea area = {
        .height = titleTypeface.lineHeight + 3 * bodyTypeface.lineHeight,
        .isWideEnoughFor = [](const PrintedLine& line) { return line.text.size() <= 60; },
    };
    // With the margin of three the long line has 123 characters and breaks into 60, 60 and 3; the
    // continuations get no margin. The 90 blanks after the a are dropped instead of wrapped, and
    // the blank lines at the end open no third page.
    const ConvertedLines printout = {{u"a" + Blanks(90)}, {Text(120, u'b')}, {u"c"}, {u"d"}, {u""}, {u" "}};

    const Pages pages = FitToPaper(PrintoutPages(printout, Paper::Letter), Paper::Letter, area);

    ASSERT_THAT(pages, SizeIs(2));
    EXPECT_THAT(TextsOf(pages[0]), ElementsAre(title, u"   a", u"   " + Text(57, u'b'), Text(60, u'b')));
    EXPECT_THAT(TextsOf(pages[1]), ElementsAre(title, u"bbb", u"   c", u"   d"));
}

}  // namespace
}  // namespace zu::desk
