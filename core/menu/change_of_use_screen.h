#pragma once

#include "core/lib/office/office.h"

namespace zu::menu {

/// Takes the three amounts of a change of use. Returns ZU-INTRO when the user gives the study up.
Program ChangeOfUseScreen(Console& console, StudyBlock& study, const Settings& kept);

}  // namespace zu::menu
