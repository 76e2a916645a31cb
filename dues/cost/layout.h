#pragma once

#include "core/lib/base/text.h"

namespace zu::cost {

/// Rules off the parts of a screen or a page.
inline constexpr TextView dashLine =
    u"--------------------------------------------------------------------------";

}  // namespace zu::cost
