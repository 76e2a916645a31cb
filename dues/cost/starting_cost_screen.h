#pragma once

#include "core/lib/office/office.h"
#include "dues/cost/building.h"

namespace zu::cost {

/// All 0 until the user has kept some.
StartingCosts KeptStartingCosts(const Settings& settings);

/// Costs that are changed and not kept hold until the program ends.
void StartingCostScreen(Office& office, StartingCosts& startingCosts);

}  // namespace zu::cost
