/*
 * Declares the screen that budgets a study by its areas.
 */
#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::menu {

void AreaBudgetScreen(Console& console, StudyBlock& study);

}  // namespace zu::menu
