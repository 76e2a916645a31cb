#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 2: the owner declares to whom each study and supervision is assigned.
void PrintOwnersDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::forms
