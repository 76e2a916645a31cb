#pragma once

#include "core/lib/office/office.h"

namespace zu::staff {

/// ZU-STAFF: keeps the engineers' file.
Program StaffMain(Office& office);

}  // namespace zu::staff
