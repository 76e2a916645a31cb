/*
 * Builds a line of 77 dashes for the menu.
 */
#pragma once

#include "core/lib/base/text.h"

namespace zu::menu {

inline Text DashLine() {
    return Dashes(77);
}

}  // namespace zu::menu
