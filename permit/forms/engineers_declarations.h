#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 3: each engineer who is named declares, on pages of their own, what they undertake.
void PrintEngineersDeclarations(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::forms
