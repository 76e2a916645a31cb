#pragma once

#include "core/lib/base/text.h"

namespace zu::legal {

/// The rule across this program's screens and sheets.
inline Text DashLine() {
    return Dashes(77);
}

}  // namespace zu::legal
