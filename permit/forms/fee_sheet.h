#pragma once

#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 5: the study fee and the supervision fee of every kind of study.
void PrintFeeSheet(PrintChannel& out, const StudyBlock& study);

}  // namespace zu::forms
