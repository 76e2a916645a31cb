#pragma once

#include "core/lib/office/office.h"

namespace zu::table {

/// ZU-TABLE: prints the IKA day-wage tables after the taxes sheet.
Program TableMain(Office& office);

}  // namespace zu::table
