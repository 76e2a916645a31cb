#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::dues {

/// Asks what percent of KH goes to the municipality. A share makes both contributions due.
void KhShareScreen(Console& console, StudyBlock& study);

}  // namespace zu::dues
