#pragma once

#include "core/lib/base/text.h"

namespace zu::cost {

/// The rule across this program's screens and sheets.
inline Text DashLine() {
    return Dashes(74);
}

}  // namespace zu::cost
