#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/screen.h"

namespace zu::split {

/// Draws the fees of the study and leaves the cursor on the row of the prompt.
void DrawFeeTable(Screen& screen, const StudyBlock& study);

inline constexpr int feeTablePromptRow = 23;

}  // namespace zu::split
