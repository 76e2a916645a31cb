/*
 * Converts between UTF-8 and 16-bit characters, and raises letters to capitals. FromUtf8 runs a
 * fresh decoder over the whole text, so a character cut off at the end gives nothing. ToUtf8
 * encodes each char16_t by itself, in one to three bytes.
 */
#include "platform/unicode.h"

#include <algorithm>
#include <bit>

namespace zu {
namespace {

constexpr char16_t replacementCharacter = 0xFFFD;

char16_t Capital(char16_t letter) {
    // The two strings pair up by position and must stay equally long. They are searched before the
    // ranges because "ς" lies between "α" and "ω", yet has no capital at the same distance.
    constexpr std::u16string_view irregular = u"ςάέήίόύώϊϋ";
    constexpr std::u16string_view irregularCapitals = u"ΣΆΈΉΊΌΎΏΪΫ";
    if (const auto place = irregular.find(letter); place != irregular.npos) return irregularCapitals[place];
    if (letter >= u'a' && letter <= u'z') return static_cast<char16_t>(letter - u'a' + u'A');
    if (letter >= u'α' && letter <= u'ω') return static_cast<char16_t>(letter - u'α' + u'Α');
    return letter;
}

}  // namespace

std::optional<char16_t> Utf8Decoder::feed(unsigned char byte) {
    const int leadingOnes = std::countl_one(byte);
    if (leadingOnes == 0) {
        bytesLeft_ = 0;
        return byte;
    }
    if (leadingOnes > 1) {
        // The leading ones count the bytes of the character. For CE B1 there are two, so one byte
        // is still due and 0x0E is kept; B1 then adds 0x31, which makes 0x3B1, "α".
        bytesLeft_ = leadingOnes <= 4 ? leadingOnes - 1 : 0;
        character_ = byte & (0x7Fu >> leadingOnes);
        return std::nullopt;
    }
    // A continuation byte that nothing announced is dropped.
    if (bytesLeft_ == 0) return std::nullopt;
    character_ = character_ << 6 | (byte & 0x3Fu);
    if (--bytesLeft_ > 0) return std::nullopt;
    // Below 0x80 the character was spelled longer than it needs, as in C0 AF, and comes out as the
    // replacement too.
    const bool fits = character_ >= 0x80 && character_ <= 0xFFFF;
    return fits ? static_cast<char16_t>(character_) : replacementCharacter;
}

std::string ToUtf8(std::u16string_view text) {
    std::string bytes;
    const auto put = [&](int byte) { bytes += static_cast<char>(byte); };
    for (const char16_t character : text) {
        if (character < 0x80) {
            put(character);
            continue;
        }
        if (character < 0x800) {
            put(0xC0 | character >> 6);
        } else {
            put(0xE0 | character >> 12);
            put(0x80 | (character >> 6 & 0x3F));
        }
        put(0x80 | (character & 0x3F));
    }
    return bytes;
}

std::u16string FromUtf8(std::string_view bytes) {
    std::u16string text;
    Utf8Decoder decoder;
    for (const char byte : bytes) {
        if (const auto character = decoder.feed(static_cast<unsigned char>(byte))) text += *character;
    }
    return text;
}

std::u16string Capitals(std::u16string_view text) {
    std::u16string capitals(text);
    std::ranges::transform(capitals, capitals.begin(), Capital);
    return capitals;
}

}  // namespace zu
