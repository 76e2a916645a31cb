/*
 * Checks where SplitLongText cuts a text in two, by joining each expected pair with a blank and
 * splitting it again.
 */
#include "permit/forms/split_text.h"

#include <gmock/gmock.h>

namespace zu::forms {
namespace {

TEST(SplitLongText, BreaksAtTheFirstBlankFromColumn21) {
    // Column 21 is blank in the first two: 30 characters stay whole, 31 split into 20 and 10.
    const SplitText cases[] = {
        {u"12345678901234567890 234567890", u""},  {u"12345678901234567890", u"2345 78901"},
        {u"1234567890123456789 12345678", u"01"},  {u"1234567890123456789 12345678901", u""},
        {u"123456789012345678901234567890 ", u""}, {u"", u""},
    };
    for (const auto& [first, second] : cases) {
        EXPECT_THAT(SplitLongText(second.empty() ? first : first + u" " + second),
                    testing::FieldsAre(first, second));
    }
}

}  // namespace
}  // namespace zu::forms
