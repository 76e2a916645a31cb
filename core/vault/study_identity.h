#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::vault {

/// The title, the address, the owner and the note. Returns whether any of them was chosen for editing.
bool EditStudyIdentity(Console& console, StudyBlock& study);

}  // namespace zu::vault
