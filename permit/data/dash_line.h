#pragma once

#include "core/lib/base/text.h"

namespace zu::data {

/// The rule across this program's screens and sheets.
inline Text DashLine() {
    return Dashes(75);
}

}  // namespace zu::data
