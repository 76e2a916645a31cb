#pragma once

#include "core/lib/office/office.h"

namespace zu::table {

/// ZU-TABLE: prints the IKA day-wage tables after the taxes sheet.
Program DayWageTablesMain(Office& office);

}  // namespace zu::table
