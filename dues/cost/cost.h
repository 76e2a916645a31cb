#pragma once

#include "core/lib/office/office.h"

namespace zu::cost {

/// ZU-COST: the minimum construction cost and its forms.
Program CostMain(Office& office);

}  // namespace zu::cost
