#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

namespace zu::table {

/// Table 1 (α) or, for a frame by housed trades, table 2: the day-wages that follow from the areas.
void WriteRatesSheet(LineWriter& out, const StudyBlock& study);

}  // namespace zu::table
