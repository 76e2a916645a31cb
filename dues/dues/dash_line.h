#pragma once

#include "core/lib/base/text.h"

namespace zu::dues {

/// The rule across this program's screens and sheets.
inline Text DashLine() {
    return Dashes(76);
}

}  // namespace zu::dues
