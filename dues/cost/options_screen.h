#pragma once

#include "core/lib/office/office.h"
#include "dues/cost/building.h"

namespace zu::cost {

/// What the cost needs to know of the building besides its areas. Returns whether to go on.
[[nodiscard]] bool CostOptionsScreen(Office& office, StartingCosts& startingCosts);

}  // namespace zu::cost
