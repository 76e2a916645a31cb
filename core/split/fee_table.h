#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::split {

/// The user asks for the fees of the kinds of study one by one, or cancels them.
void FeeTable(Console& console, StudyBlock& study);

}  // namespace zu::split
