#pragma once

#include "core/lib/office/office.h"

// The two zone prices that the luxury coefficient compares.

namespace zu::cost {

/// A building outside the zones takes the price of a zone within 3000 m. Asks for it, or clears it.
void SwitchNearbyZone(Console& console, StudyBlock& study);

/// μΤΖ, the mean zone price of the region.
void MeanZonePriceScreen(Office& office);

}  // namespace zu::cost
