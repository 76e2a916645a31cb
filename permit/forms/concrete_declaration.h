#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 4: the declaration of the engineer who undertakes the reinforced concrete.
void PrintConcreteDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::forms
