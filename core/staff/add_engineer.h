/*
 * Declares the screen that asks for a new engineer and stores him once confirmed.
 */
#pragma once

#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::staff {

void AddEngineer(Console& console, StudyBlock& study, EngineerArchive& engineers);

}  // namespace zu::staff
