#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Moves on to the archive of the same name in another folder.
void ChangeArea(Office& office);

}  // namespace zu::vault
