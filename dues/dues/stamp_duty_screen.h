#pragma once

#include "core/lib/office/office.h"

namespace zu::dues {

/// Asks for a new minimum stamp duty on the budget, and whether to keep it for every new study.
void MinimumStampDutyScreen(Office& office);

}  // namespace zu::dues
