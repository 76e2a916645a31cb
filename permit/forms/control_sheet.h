#pragma once

#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 6: the table in which the planning office signs off the stages of its control.
void PrintControlSheet(PrintChannel& out, const StudyBlock& study);

}  // namespace zu::forms
