#pragma once

#include "core/lib/office/office.h"

namespace zu::wages {

/// The day-wages added and deducted by hand, the reductions of the IKA rules, and the way to the
/// coefficients.
void ReductionsMenu(Office& office);

}  // namespace zu::wages
