#pragma once

#include "core/lib/ui/console.h"

namespace zu::cost {

/// Asks whether the table on the screen is to hold for every new study. The question is written over the
/// notes under the table, from `row` on; `warning` is the opening of its sentence, which names the values.
[[nodiscard]] bool ConfirmKeepTable(Console& console, int row, std::initializer_list<TextView> warning);

}  // namespace zu::cost
