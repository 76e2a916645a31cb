/*
 * Cuts a long text in two at a blank, dropping that blank.
 */
#include "permit/forms/split_text.h"

namespace zu::forms {

SplitText SplitLongText(TextView text) {
    constexpr std::size_t longestWhole = 30;
    constexpr std::size_t shortestFirstPart = 20;
    const std::size_t blank = text.find(u' ', shortestFirstPart);
    // Without a blank, `find` gives npos, which also passes this test.
    if (text.size() <= longestWhole || blank >= text.size() - 1) return {Text(text)};
    return {Text(text.substr(0, blank)), Text(text.substr(blank + 1))};
}

}  // namespace zu::forms
