#pragma once

#include "core/lib/office/office.h"

namespace zu::wages {

/// The width of the line of dashes above each question of this program.
inline constexpr int dashLineWidth = 75;

/// Edits the six IKA coefficients of the study, and offers to keep them for every new study.
void CoefficientsScreen(Office& office);

}  // namespace zu::wages
