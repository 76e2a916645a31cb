#pragma once

#include "core/lib/files/study_slot.h"
#include "core/lib/ui/console.h"

namespace zu::vault {

/// Warns of a study in drachmae, and asks for the figures that the slot of its generation did not hold.
void CompleteOlderStudy(Console& console, StudyBlock& study, SlotGeneration generation);

}  // namespace zu::vault
