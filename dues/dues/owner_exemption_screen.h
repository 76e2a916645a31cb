#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::dues {

/// Asks on how much of the budget the owner is let off the contributions. An exemption that is in force
/// is lifted instead, without a question.
void OwnerExemptionScreen(Console& console, StudyBlock& study);

}  // namespace zu::dues
