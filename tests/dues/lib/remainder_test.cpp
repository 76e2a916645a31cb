/*
 * Checks how a last part below 0 is brought up to 0 at the cost of the parts before it, with their
 * sum unchanged.
 */
#include "dues/lib/remainder.h"

#include <gmock/gmock.h>

#include <vector>

namespace zu {
namespace {

TEST(SettleRemainder, TakesWhatTheLastPartLacksFromTheLargest) {
    const struct {
        const char* name;
        std::vector<Single> parts, settled;
    } cases[] = {
        {"a remainder is kept", {8, 1, 1, 0, 2}, {8, 1, 1, 0, 2}},
        {"and a remainder of 0", {8, 1, 1, 0}, {8, 1, 1, 0}},
        {"the largest gives", {8, 1, 1, 1, 0, -1}, {7, 1, 1, 1, 0, 0}},
        {"the first of equals", {20, 50, 50, 10, -30}, {20, 20, 50, 10, 0}},
        {"the next gives what the largest cannot", {10, 10, 10, 0, -25}, {0, 0, 5, 0, 0}},
        {"nothing makes up a whole below 0", {0, 0, -10}, {0, 0, -10}},
    };
    // Taken by value, as SettleRemainder changes the parts in place. From {10, 10, 10, 0, -25} the
    // equal parts give 10, 10 and 5 in turn.
    for (auto [name, parts, settled] : cases) {
        SettleRemainder(parts);
        EXPECT_EQ(parts, settled) << name;
    }
}

}  // namespace
}  // namespace zu
