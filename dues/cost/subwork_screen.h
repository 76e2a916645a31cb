#pragma once

#include "core/lib/office/office.h"

namespace zu::cost {

/// Sets the study's analysis group. A new group brings its kept estimates; the same group leaves the
/// estimates of the last visit, kept or not.
void LoadSubworkTable(Office& office);

/// The engineer's estimates. It cannot be left before they add up to the whole cost.
void SubworkScreen(Office& office);

/// Warns of a heating or a lift that is designed but has no share. Returns whether to go on all the same.
[[nodiscard]] bool ConfirmInstallationShares(Console& console, const StudyBlock& study);

}  // namespace zu::cost
