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
    return Text(text.substr(0, text.find_last_not_of(u' ') + 1));
}

}  // namespace zu
