#pragma once

#include "core/lib/study/currency.h"
#include "core/lib/ui/screen.h"

// Texts that the fee sheet and the taxes sheet, or their menus, have in common.

namespace zu::dues {

inline constexpr Colour programColour = Colour::Cyan;

inline constexpr TextView pleaseWait = u"   Παρακαλώ περιμένετε.......";

inline TextView CurrencyLabel(const StudyBlock& study) {
    return IsDrachmaStudy(study) ? u"ΔΡΑΧ" : u"ΕΥΡΩ";
}

/// The name by which the suite signs the heading of a sheet.
inline TextView ProgramWord(const StudyBlock& study) {
    return study.runMode == RunMode::Desk ? u"ZU-DESK" : u" -ZU-";
}

/// Tells a user of the front end that nothing reaches the printer before the suite is left.
void DrawDeferredPrintingNotice(Screen& screen, TextView heading = {});

}  // namespace zu::dues
