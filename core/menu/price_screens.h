/*
 * Declares the dialogues of menu items 1 to 5; those that can save a value to the settings take
 * the whole Office.
 */
#pragma once

#include "core/lib/office/office.h"

namespace zu::menu {

void StartingPriceScreen(Office& office);
void RegionalPriceScreen(Office& office);
void ZonePriceScreen(Console& console, StudyBlock& study);
void LambdaScreen(Office& office);
void ToggleReduction(Console& console, StudyBlock& study);

}  // namespace zu::menu
