/*
 * Converts between UTF-16 text and two Greek code pages of one byte a character. One table for
 * each page, with the characters of bytes 128 to 255, serves both directions: Encode searches it
 * for the place of a character, and Decode indexes it by the byte. ASCII passes unchanged.
 */
#include "core/lib/base/code_page.h"

#include <algorithm>

namespace zu {
namespace {

constexpr unsigned char firstHighByte = 0x80;

// Bytes 128 to 255 of each code page, sixteen a row. The lower half is ASCII.

constexpr TextView high737 =
    u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠ"
    u"ΡΣΤΥΦΧΨΩαβγδεζηθ"
    u"ικλμνξοπρσςτυφχψ"
    u"░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    u"└┴┬├─┼╞╟╚╔╩╦╠═╬╧"
    u"╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    u"ωάέήϊίόύϋώΆΈΉΊΌΎ"
    u"Ώ±≥≤ΪΫ÷≈°∙·√ⁿ²■\u00A0";
// Decode indexes the table without a check of its own, so one that is too short would be read past
// its end.
static_assert(high737.size() == 128);

/// A byte that the code page leaves unused stands for itself.
constexpr TextView high1253 =
    u"€\u0081‚ƒ„…†‡\u0088‰\u008A‹\u008C\u008D\u008E\u008F"
    u"\u0090‘’“”•–—\u0098™\u009A›\u009C\u009D\u009E\u009F"
    u"\u00A0΅Ά£¤¥¦§¨©\u00AA«¬\u00AD®―"
    u"°±²³΄µ¶·ΈΉΊ»Ό½ΎΏ"
    u"ΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟ"
    u"ΠΡ\u00D2ΣΤΥΦΧΨΩΪΫάέήί"
    u"ΰαβγδεζηθικλμνξο"
    u"πρςστυφχψωϊϋόύώ\u00FF";
static_assert(high1253.size() == 128);

Bytes Encode(TextView text, TextView highCharacters) {
    // One byte for each UTF-16 unit, so a character that takes two units becomes two question
    // marks.
    Bytes bytes(text.size(), '\0');
    std::ranges::transform(text, bytes.begin(), [&](char16_t character) {
        if (character < firstHighByte) return static_cast<char>(character);
        // In code page 737 the Greek "Β" is at place 1 and becomes byte 129.
        const auto place = highCharacters.find(character);
        return place == TextView::npos ? '?' : static_cast<char>(firstHighByte + place);
    });
    return bytes;
}

Text Decode(BytesView bytes, TextView highCharacters) {
    Text text(bytes.size(), u'\0');
    // The byte must be taken as unsigned: as a negative char, a high byte would pass for ASCII.
    std::ranges::transform(bytes, text.begin(), [&](unsigned char code) -> char16_t {
        return code < firstHighByte ? code : highCharacters[code - firstHighByte];
    });
    return text;
}

}  // namespace

bool IsPrintable(char16_t character) {
    // The range stops at "~", which leaves out 127, a control character.
    return (character >= u' ' && character <= u'~') || high737.find(character) != TextView::npos;
}

Bytes ToCodePage737(TextView text) {
    return Encode(text, high737);
}

Text FromCodePage737(BytesView bytes) {
    return Decode(bytes, high737);
}

Bytes ToCodePage1253(TextView text) {
    return Encode(text, high1253);
}

Text FromCodePage1253(BytesView bytes) {
    return Decode(bytes, high1253);
}

}  // namespace zu
