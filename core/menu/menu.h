#pragma once

#include "core/lib/office/office.h"

namespace zu::menu {

/// ZU-MENU: the central menu, to which every other program returns.
Program MenuMain(Office& office);

}  // namespace zu::menu
