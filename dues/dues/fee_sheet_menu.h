#pragma once

#include <optional>

#include "core/lib/ui/console.h"
#include "dues/dues/fee_sheet.h"

namespace zu::dues {

/// Lets the user correct the particulars that head the fee sheet. Returns the sheet that is asked for,
/// or nothing when the user goes back.
std::optional<FeeSheetForm> FeeSheetMenu(Console& console, StudyBlock& study);

}  // namespace zu::dues
