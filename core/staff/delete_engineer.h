#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/office/office.h"

namespace zu::staff {

/// Deletes an engineer, and renumbers the later ones in the study and in the archives that the user names.
void DeleteEngineer(Office& office, EngineerArchive& engineers);

}  // namespace zu::staff
