#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

namespace zu::dues {

/// The table of the percents behind the fees. Its page is left open, without a form feed.
void WriteSummaryAnalysis(LineWriter& out, const StudyBlock& study);

}  // namespace zu::dues
