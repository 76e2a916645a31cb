/*
 * Feeds a KeyDecoder byte by byte and compares the keys it gives, with a fresh decoder for each
 * case.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

namespace zu {
namespace {

TEST(KeyDecoder, GivesCharactersAndDropsSequences) {
    // CR LF gives one \r, '#' erases like \b, and a broken UTF-8 character vanishes without taking
    // the x.
    const std::pair<std::string, std::string> cases[] = {
        {"aΩά", "aΩά"},         {"1\r2\n3\r\n\r", "1\r2\r3\r\r"},
        {"\b\x7F#", "\b\b\b"},  {"\033[A1\033OP2\033[15;2~3\033[[E4", "1234"},
        {"\0337\033\r", "7\r"}, {"\xCEx\xB1", "x"},
    };
    for (const auto& [bytes, expected] : cases) {
        KeyDecoder decoder('#');
        std::u16string keys;
        for (const char byte : bytes) {
            if (const auto key = decoder.feed(static_cast<unsigned char>(byte))) keys += *key;
        }
        EXPECT_EQ(ToUtf8(keys), expected);
    }
}

}  // namespace
}  // namespace zu
