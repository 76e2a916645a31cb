/*
 * Declares the paged, read-only listing of the engineers' file.
 */
#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/ui/console.h"

namespace zu::staff {

void ListEngineers(Console& console, const EngineerArchive& engineers);

}  // namespace zu::staff
