/*
 * Reads a whole number from the environment and spoils a copy of some bytes with throws of the
 * dice, so that the same seed yields the same damage.
 */
#include "tests/support/chance.h"

#include <cstdlib>

namespace zu {

long NumberFromEnvironment(const char* variable, long otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::atol(value) : otherwise;
}

Bytes Damaged(Bytes content, Dice& dice) {
    using namespace std::string_literals;
    // No number, infinity, the largest single, the smallest, -1, 3.4, 15000 and 0.
    const std::vector<Bytes> singles = {"\xFF\xFF\xFF\xFF"s, "\0\0\x80\x7F"s, "\xFF\xFF\x7F\x7F"s,
                                        "\1\0\0\0"s,         "\0\0\x80\xBF"s, "\x9A\x99\x59\x40"s,
                                        "\0\x60\x6A\x46"s,   "\0\0\0\0"s};
    for (std::size_t wounds = dice.below(12); wounds > 0; --wounds) {
        const std::size_t place = dice.below(content.size());
        if (dice.percent(50)) {
            content[place] = static_cast<char>(dice.below(256));
        } else {
            // Rounds the place down to a multiple of 4, so that a whole number is replaced: place
            // 10 of 16 gives 8, and bytes 8 to 11 change.
            content.replace(place - place % 4, 4, dice.oneOf(singles));
        }
    }
    if (dice.percent(15)) content.resize(dice.below(content.size()));
    return content;
}

}  // namespace zu
