#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

namespace zu::table {

/// Table 1 (β): the day-wages of table 1 (α), divided between the phases of the construction.
void WritePhasesSheet(LineWriter& out, const StudyBlock& study);

}  // namespace zu::table
