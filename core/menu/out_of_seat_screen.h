/*
 * Declares the dialogue for distance classes and out-of-seat designers.
 */
#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::menu {

void OutOfSeatScreen(Console& console, StudyBlock& study);

}  // namespace zu::menu
