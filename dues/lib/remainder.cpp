#include "dues/lib/remainder.h"

#include <algorithm>

namespace zu {

void SettleRemainder(std::span<Single> parts) {
    Single& remainder = parts.back();
    const std::span<Single> others = parts.first(parts.size() - 1);
    // Only a whole of a few units leaves the largest part too small to give it all; the next gives the rest.
    while (remainder < 0) {
        Single& largest = *std::ranges::max_element(others);
        if (largest <= 0) return;  // a whole below 0, which nothing can make up
        const Unrounded given = std::min<double>(largest, -remainder);
        largest -= given;
        remainder += given;
    }
}

}  // namespace zu
