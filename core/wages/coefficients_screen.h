#pragma once

#include "core/lib/office/office.h"

namespace zu::wages {

/// Edits the six IKA coefficients of the study, and offers to keep them for every new study.
void CoefficientsScreen(Office& office);

}  // namespace zu::wages
