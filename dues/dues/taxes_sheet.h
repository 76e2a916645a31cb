#pragma once

#include <optional>

#include "core/lib/files/print_channel.h"
#include "core/lib/ui/screen.h"
#include "dues/dues/dues_amounts.h"
#include "dues/lib/law_fines.h"

namespace zu::dues {

/// The taxes sheet on a cleared screen, with the fines of law 1337/83 where there are any.
void DrawTaxesSheet(Screen& screen, const StudyBlock& study, const DuesAmounts& amounts,
                    const std::optional<LawFines>& fines);

/// The taxes sheet as one page.
void PrintTaxesSheet(PrintChannel& out, const StudyBlock& study, const DuesAmounts& amounts);

}  // namespace zu::dues
