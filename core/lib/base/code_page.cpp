#include "core/lib/base/code_page.h"

#include <algorithm>

namespace zu {
namespace {

constexpr unsigned char firstHighByte = 0x80;

/// Bytes 128 to 255, sixteen a row. The lower half is ASCII.
constexpr TextView highCharacters =
    u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ"
    u"ΡΣΤΥΦΧΨΩαβγδεζηθ"
    u"ικλμνξοπρσςτυφχψ"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"ωάέήϊίόύϋώΆΈΉΊΌΎ"
    u"Ώ±≥≤ΪΫ÷≈°∙·√ⁿ²■\u00A0";
static_assert(highCharacters.size() == 128);

char EncodeCharacter(char16_t character) {
    if (character < firstHighByte) return static_cast<char>(character);
    const auto place = highCharacters.find(character);
    return place == TextView::npos ? '?' : static_cast<char>(firstHighByte + place);
}

char16_t DecodeByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < firstHighByte ? code : highCharacters[code - firstHighByte];
}

}  // namespace

bool IsPrintable(char16_t character) {
    return (character >= u' ' && character <= u'~') || highCharacters.find(character) != TextView::npos;
}

Bytes ToCodePage737(TextView text) {
    Bytes bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), EncodeCharacter);
    return bytes;
}

Text FromCodePage737(BytesView bytes) {
    Text text(bytes.size(), u'\0');
    std::ranges::transform(bytes, text.begin(), DecodeByte);
    return text;
}

}  // namespace zu
