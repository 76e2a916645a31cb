#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::cost {

/// All the auxiliary spaces are costed with one main use. Where there are several the user must agree to
/// that, and where there is none there is no cost. Returns whether to go on.
[[nodiscard]] bool ConfirmAuxiliarySpaces(Console& console, const StudyBlock& study);

}  // namespace zu::cost
