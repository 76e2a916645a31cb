#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::menu {

/// Chooses the special building of one of the four special rows, and takes its area.
void SpecialBuildingScreen(Console& console, StudyBlock& study, SpaceKind kind);

}  // namespace zu::menu
