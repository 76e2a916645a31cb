#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 8: the particulars of the owner, the author of the study and the work, for the tax office.
void PrintInformationSheet(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::forms
