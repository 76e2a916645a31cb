/*
 * Declares the screens for the fee categories, the antiseismic check and the special foundation.
 */
#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::menu {

void CategoriesScreen(Console& console, StudyBlock& study);
void ToggleSeismicCheck(Console& console, StudyBlock& study);
void SpecialFoundationScreen(Console& console, StudyBlock& study);

}  // namespace zu::menu
