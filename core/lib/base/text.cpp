/*
 * Cuts, pads and wraps text by counting UTF-16 units, returning new strings and leaving the
 * argument as it was.
 */
#include "core/lib/base/text.h"

#include <algorithm>

namespace zu {

Text Repeated(char16_t character, int count) {
    return Text(static_cast<std::size_t>(std::max(count, 0)), character);
}

Text Left(TextView text, int count) {
    return Text(text.substr(0, static_cast<std::size_t>(count)));
}

Text Padded(TextView text, int width, char16_t filler) {
    return Text(text) + Repeated(filler, width - Length(text));
}

Text Fitted(TextView text, int width) {
    return Padded(Left(text, width), width);
}

Text Trimmed(TextView text) {
    // For blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves an empty text.
    return Text(text.substr(0, text.find_last_not_of(u' ') + 1));
}

std::vector<Text> RowsOf(TextView text, int width) {
    const auto room = static_cast<std::size_t>(std::max(width, 1));
    std::vector<Text> rows;
    while (text.size() > room) {
        // The search includes the position just past the row, so a word that exactly fills the row
        // stays whole: at width 5, "abcde fgh" gives "abcde" and "fgh".
        const std::size_t blank = text.find_last_of(u' ', room);
        if (blank == TextView::npos) {
            rows.emplace_back(text.substr(0, room));
            text.remove_prefix(room);
            continue;
        }
        rows.emplace_back(Trimmed(text.substr(0, blank)));
        const std::size_t next = text.find_first_not_of(u' ', blank);
        if (next == TextView::npos) return rows;
        text.remove_prefix(next);
    }
    rows.emplace_back(text);
    return rows;
}

}  // namespace zu
