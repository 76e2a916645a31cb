#pragma once

#include "core/lib/base/text.h"

namespace zu::split {

/// The rule across this program's screens and sheets.
inline Text DashLine() {
    return Dashes(77);
}

}  // namespace zu::split
