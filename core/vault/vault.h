#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// ZU-VAULT: keeps the archives of studies.
Program VaultMain(Office& office);

}  // namespace zu::vault
