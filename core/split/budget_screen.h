#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::split {

/// The partial budget of every kind of study.
void BudgetScreen(Console& console, StudyBlock& study);

/// The same screen, beginning with the landscaping budget that the fee table found missing.
void BudgetScreenForLandscaping(Console& console, StudyBlock& study);

}  // namespace zu::split
