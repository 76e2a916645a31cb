#pragma once

#include "core/lib/office/office.h"

namespace zu::menu {

/// Returns the program to go on with: the central menu, ZU-LEGAL, or ZU-INTRO for a new study.
Program SpecialCasesScreen(Office& office);

}  // namespace zu::menu
