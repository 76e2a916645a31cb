#pragma once

#include <span>

#include "core/lib/base/single.h"

namespace zu {

/// The last of `parts` is what the rounding of the others leaves of a whole. When they are rounded up
/// past the whole, it becomes 0 and the largest of the others, the first of equals, gives up the
/// difference; so the parts still add up to the whole, and none is below 0.
void SettleRemainder(std::span<Single> parts);

}  // namespace zu
