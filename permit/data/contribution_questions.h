#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::data {

void EditIndependentTsmede(Console& console, StudyBlock& study);
void EditKhExemptBudget(Console& console, StudyBlock& study);
void EditKhShare(Console& console, StudyBlock& study);
/// Ends the exemption where there is one, and else asks for it.
void EditOwnerExemption(Console& console, StudyBlock& study);

}  // namespace zu::data
