#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zu {

/// One character is one column, on the screen and on paper. Bytes exist only in files and terminals.
using Text = std::u16string;
using TextView = std::u16string_view;

/// Nothing when `count` is not positive.
Text Repeated(char16_t character, int count);

inline Text Blanks(int count) {
    return Repeated(u' ', count);
}

inline Text Dashes(int count) {
    return Repeated(u'-', count);
}

inline int Length(TextView text) {
    return static_cast<int>(text.size());
}

/// The first `count` characters, or all of a shorter text.
Text Left(TextView text, int count);
/// Filled on the right up to `width`; a longer text stays whole.
Text Padded(TextView text, int width, char16_t filler = u' ');
/// Padded or cut to exactly `width`.
Text Fitted(TextView text, int width);
/// Without its trailing blanks.
Text Trimmed(TextView text);

/// The text in rows of at most `width` characters, each broken at the last run of blanks that fits, or
/// where the row ends when a word alone is wider. The rows hold every character but those blanks.
std::vector<Text> RowsOf(TextView text, int width);

/// A yes or no as the screens show it and the archives store it, in Latin capitals.
constexpr TextView YesNo(bool yes) {
    return yes ? u"NAI" : u"OXI";
}

}  // namespace zu
