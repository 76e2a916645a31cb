#pragma once

#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::dues {

/// How the sheet accounts for the fees: in a table of their percents, or with every formula written out.
enum class FeeSheetForm { Summary, Detailed };

/// The page of the budget and the fees, and then their analysis.
void PrintFeeSheet(PrintChannel& out, const StudyBlock& study, FeeSheetForm form);

}  // namespace zu::dues
