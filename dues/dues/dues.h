#pragma once

#include "core/lib/office/office.h"

namespace zu::dues {

/// ZU-DUES: the fee sheet and the taxes sheet.
Program DuesMain(Office& office);

}  // namespace zu::dues
