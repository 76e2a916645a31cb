/*
 * Shows the guide through a window of 21 lines, whose top moves by a line or a page with each
 * answer, until a page comes up short.
 */
#include "core/guide/pager.h"

#include <algorithm>

#include "core/guide/guide_text.h"

namespace zu::guide {
namespace {

constexpr std::size_t pageLines = 21;

}  // namespace

void PageThroughGuide(Console& console) {
    for (std::size_t top = 0;;) {
        const auto rest = GuideText().subspan(top);
        console.clear();
        for (const TextView line : rest.first(std::min(pageLines, rest.size()))) console.line(u"   ", line);
        // The top moves on only after a full page, so it never passes the end of the text. A text
        // of 42 lines would end on an empty third page.
        if (rest.size() < pageLines) break;

        console.lines({Dashes(73), u" <ENTER>=ΕΠΟΜΕΝΗ ΣΕΛΙΔΑ     -1=ΠΙΣΩ ΜΙΑ ΓΡΑΜΜΗ     -2=ΠΙΣΩ ΜΙΑ ΣΕΛΙΔΑ"});
        const Text answer = console.ask(u" ΕΚΛΟΓΗ :");
        if (answer == u"-1") {
            top -= std::min<std::size_t>(top, 1);
        } else if (answer == u"-2") {
            // The top is unsigned, so the step is cut to what is left: a page back from 5 leads to
            // 0.
            top -= std::min(top, pageLines);
        } else {
            top += pageLines;
        }
    }
    console.emptyLines(3);
    console.waitForEnter(u" ΤΕΛΟΣ ΟΔΗΓΙΩΝ  ");
}

}  // namespace zu::guide
