#pragma once

#include "core/lib/base/text.h"
#include "platform/folder.h"

namespace zu {

/// Under the front end each kind of printout has a print file, which holds the last one made.
enum class Printout {
    FeeSheet = 1,
    /// With the fines and the day-wage tables that follow it.
    TaxesSheet,
    PermitForms,
    CostForms,
};

inline constexpr TextView printerPortName = u"LPT1";
inline constexpr TextView joinedPrintFileName = u"KEIM-DOS.TXT";
/// The instructions, which the front end shows and prints like any other printout.
inline constexpr TextView guideFileName = u"ZU-GUIDE.TXT";

Text PrintFileName(Printout printout);

/// Deletes the print files and the joined file, as every new study under the front end does.
void ClearPrintFiles(const Folder& folder);

/// Joins the print files for the front end and deletes them. When it fails, they are kept.
void JoinPrintFiles(const Folder& folder);

/// Ends the join of a suite that was killed before or during it: joins the print files that it left, or only
/// deletes them when the joined file, which holds them from the moment it appears, is there. For the front
/// end, while no suite runs in the folder.
void FinishJoiningPrintFiles(const Folder& folder);

}  // namespace zu
