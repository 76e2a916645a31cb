#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Deletes an archive of the area with all its studies. The active one begins again, empty.
void DeleteArchive(Office& office);

}  // namespace zu::vault
