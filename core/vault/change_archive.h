#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Makes another archive of the area the active one. A new name begins an empty archive.
void ChangeArchive(Office& office);

}  // namespace zu::vault
