#include "core/lib/base/code_page.h"

#include <gtest/gtest.h>

#include "platform/unicode.h"

namespace zu {
namespace {

/// Letters that lie on consecutive bytes of a code page, from the first one on.
struct LetterRun {
    TextView letters;
    int firstByte;
};

/// The printouts of the tests are read back through the same tables, so only this tells where each letter
/// lies: the letter file, the print files and the export give these bytes to other programs.
void ExpectBytes(std::initializer_list<LetterRun> runs, Bytes (*encode)(TextView),
                 Text (*decode)(BytesView)) {
    for (const auto& [letters, firstByte] : runs) {
        int byte = firstByte;
        for (const char16_t character : letters) {
            const Text letter(1, character);
            const Bytes code(1, static_cast<char>(byte++));
            EXPECT_EQ(encode(letter), code) << ToUtf8(letter);
            EXPECT_EQ(decode(code), letter) << ToUtf8(letter);
        }
    }
}

TEST(CodePages, PutEachGreekLetterOnItsByte) {
    ExpectBytes({{u"αβγδεζηθικλμνξοπρσ", 0x98},
                 {u"ςτυφχψ", 0xAA},
                 {u"ωάέήϊίόύϋώΆΈΉΊΌΎΏ", 0xE0},
                 {u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", 0x80},
                 {u"ΪΫ", 0xF4}},
                ToCodePage737, FromCodePage737);
    ExpectBytes({{u"ΰαβγδεζηθικλμνξοπρςστυφχψωϊϋόύώ", 0xE0},
                 {u"ΐΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡ", 0xC0},
                 {u"ΣΤΥΦΧΨΩΪΫάέήί", 0xD3},
                 {u"Ά", 0xA2},
                 {u"ΈΉΊ", 0xB8},
                 {u"Ό", 0xBC},
                 {u"ΎΏ", 0xBE}},
                ToCodePage1253, FromCodePage1253);
}

}  // namespace
}  // namespace zu
