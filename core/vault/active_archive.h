#pragma once

#include "core/lib/files/study_archive.h"
#include "core/lib/office/office.h"

namespace zu::vault {

/// The archive that the study names, created empty when it is missing, and renumbered first when a deletion
/// of an engineer has left it behind. It is opened for each piece of work, since a stick may come and go in
/// between.
StudyArchive OpenActiveArchive(const Office& office);

/// The archive area as the screens name it.
Text AreaName(const StudyBlock& study);

}  // namespace zu::vault
