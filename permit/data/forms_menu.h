#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::data {

/// The menu of the forms and of the contributions on the deposit note. Returns whether to print now.
/// `engineerCount` is the number of engineers in the engineers' file.
[[nodiscard]] bool ChooseFormsToPrint(Console& console, StudyBlock& study, int engineerCount);

}  // namespace zu::data
