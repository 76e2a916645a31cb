#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zu {

/// Decodes UTF-8 a byte at a time. Malformed bytes are dropped, and a character that does not fit a
/// char16_t comes out as U+FFFD.
class Utf8Decoder {
public:
    /// The character that this byte completes, if any.
    std::optional<char16_t> feed(unsigned char byte);

private:
    char32_t character_ = 0;
    int bytesLeft_ = 0;
};

/// The host writes file names and terminal text in UTF-8.
std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view bytes);

/// The text with its Latin and Greek letters in capitals; accents are kept.
std::u16string Capitals(std::u16string_view text);

}  // namespace zu
