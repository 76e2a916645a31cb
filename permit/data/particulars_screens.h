/*
 * Declares the two screens that edit a study's project and owner details.
 */
#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::data {

void EditProjectParticulars(Console& console, StudyBlock& study);
void EditOwnerParticulars(Console& console, StudyBlock& study);

}  // namespace zu::data
