#pragma once

#include "core/lib/office/office.h"

namespace zu::fines {

/// ZU-FINES: prints the fines of an unauthorised building after the taxes sheet.
Program FinesMain(Office& office);

}  // namespace zu::fines
