#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/screen.h"

namespace zu::menu {

/// Draws the central menu down to the row of its prompt.
void DrawCentralMenu(Screen& screen, const StudyBlock& study);

}  // namespace zu::menu
