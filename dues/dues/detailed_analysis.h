#pragma once

#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::dues {

/// Every fee as the equation that gave it, with the numbers of this study.
void PrintDetailedAnalysis(PrintChannel& out, const StudyBlock& study);

}  // namespace zu::dues
