#pragma once

#include "dues/dues/fee_sheet.h"

namespace zu::dues {

/// The items of the topographic fee: as a table with its total, or each with its rate and λ.
void WriteTopographyAnalysis(LineWriter& out, const StudyBlock& study, FeeSheetForm form);

}  // namespace zu::dues
