#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::data {

/// Asks for one engineer after another, and for the studies and supervisions of each.
void EditAssignments(Console& console, StudyBlock& study, const EngineerArchive& engineers);

}  // namespace zu::data
