#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 7: the note for depositing the contributions, a page of vouchers and a summary page to each copy.
void PrintDepositNote(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::forms
