#pragma once

#include "core/lib/office/office.h"

namespace zu::guide {

/// ZU-GUIDE: writes the instructions file, and shows or prints the instructions.
Program GuideMain(Office& office);

}  // namespace zu::guide
