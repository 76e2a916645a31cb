#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::split {

/// The topographic fee of a plot outside the town plan or inside it.
void TopoMenu(Console& console, StudyBlock& study);

}  // namespace zu::split
