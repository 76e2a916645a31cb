#pragma once

#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 1: the owner's application for the building permit.
void PrintApplication(PrintChannel& out, const StudyBlock& study);

}  // namespace zu::forms
