#pragma once

#include <optional>

#include "dues/cost/printout.h"

namespace zu::cost {

/// The particulars that head the forms, and the number of copies. Nothing when the user leaves unprinted.
[[nodiscard]] std::optional<PrintOrder> CostPrintMenu(Office& office, const EngineerRecord& designer);

}  // namespace zu::cost
