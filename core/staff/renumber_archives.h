#pragma once

#include <span>
#include <vector>

#include "core/lib/files/study_archive.h"
#include "core/lib/office/office.h"

namespace zu::staff {

/// Reminds the user of `fileNames`, and has each archive that he names follow the deletion of an engineer.
/// Returns the archives that he named and that could not follow.
std::vector<StudyArchive> RenumberArchives(Office& office, std::span<const Text> fileNames,
                                           EngineerNumber deleted);

}  // namespace zu::staff
