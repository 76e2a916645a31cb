#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::vault {

/// The note as it was typed, from the two lines in which it is kept.
Text JoinedNote(TextView line1, TextView line2);

void EditNote(Console& console, StudyBlock& study);

}  // namespace zu::vault
