#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Lists the studies of the active archive: all, or those whose owner begins with the letters typed.
void ListStudies(Office& office);

}  // namespace zu::vault
