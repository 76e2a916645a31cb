#pragma once

#include "core/lib/office/office.h"

namespace zu::dues {

enum class SheetTarget { Screen, Printer };

enum class SettingsMenuResult {
    Back,
    Proceed,
    DayWageMenu,
};

/// The menu before a taxes sheet: which contributions are due, the exemptions, and the copies of the
/// day-wage tables. Its changes stay with the study however it is left.
SettingsMenuResult DuesSettingsMenu(Office& office, SheetTarget target);

}  // namespace zu::dues
