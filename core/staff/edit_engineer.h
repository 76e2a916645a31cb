#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::staff {

/// Shows the particulars of one engineer. Each correction goes to the file at once.
void EditEngineer(Console& console, StudyBlock& study, EngineerArchive& engineers);

}  // namespace zu::staff
