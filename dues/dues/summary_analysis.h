#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

namespace zu::dues {

/// The table of the percents behind the fees, the last page of the fee sheet.
void WriteSummaryAnalysis(LineWriter& out, const StudyBlock& study);

}  // namespace zu::dues
