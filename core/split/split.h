#pragma once

#include "core/lib/office/office.h"

namespace zu::split {

/// ZU-SPLIT: the partial budgets and the fee table.
Program SplitMain(Office& office);

}  // namespace zu::split
