#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/print_channel.h"
#include "core/lib/study/study_block.h"

namespace zu::forms {

/// Form 9: the responsible declaration of one engineer of the static study.
void PrintStaticDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers,
                            EngineerNumber signatory);

}  // namespace zu::forms
