/*
 * Checks RowsOf against a table of texts, widths and expected rows, compared as UTF-8.
 */
#include "core/lib/base/text.h"

#include <gmock/gmock.h>

#include "platform/unicode.h"

namespace zu {
namespace {

// A row drops the blanks at its break, and a word longer than the width is cut: eight letters at
// width 5 give 5 and 3, and ΙΚ cannot join those 3, as 3 + 1 + 2 is 6.
TEST(Text, BreaksIntoRowsAtItsBlanksAndKeepsEveryWord) {
    const std::tuple<TextView, int, std::vector<std::string>> cases[] = {
        {u"ΟΔΟΣ 12", 7, {"ΟΔΟΣ 12"}},
        {u"ΟΔΟΣ 12", 6, {"ΟΔΟΣ", "12"}},
        {u"ΟΔΟΣ 12", 4, {"ΟΔΟΣ", "12"}},
        {u"ΟΔΟΣ   ΕΡΜΟΥ 12", 9, {"ΟΔΟΣ", "ΕΡΜΟΥ 12"}},
        {u"ΑΒΓΔΕΖΗΘ ΙΚ", 5, {"ΑΒΓΔΕ", "ΖΗΘ", "ΙΚ"}},
        {u"ΑΦΜ 099999999", 6, {"ΑΦΜ", "099999", "999"}},
        {u"   ΑΦΜ", 4, {"", "ΑΦΜ"}},
        {u"ΑΒ      ", 4, {"ΑΒ"}},
        {u"", 4, {""}},
    };
    for (const auto& [text, width, rows] : cases) {
        std::vector<std::string> got;
        for (const Text& row : RowsOf(text, width)) got.push_back(ToUtf8(row));
        EXPECT_EQ(got, rows) << ToUtf8(text) << " in " << width;
    }
}

}  // namespace
}  // namespace zu
