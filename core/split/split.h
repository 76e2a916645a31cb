#pragma once

#include "core/lib/office/office.h"

namespace zu::split {

/// ZU-SPLIT: the partial budgets and the fee table.
Program SplitStart(Office& office);

}  // namespace zu::split
