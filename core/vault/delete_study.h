#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Deletes a study of the active archive. The later ones move down by one number.
void DeleteStudy(Office& office);

}  // namespace zu::vault
