#pragma once

#include "core/lib/base/text.h"

namespace zu::data {

inline Text DashLine() {
    return Dashes(75);
}

}  // namespace zu::data
