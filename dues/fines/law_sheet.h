#pragma once

#include "core/lib/base/line_writer.h"
#include "dues/lib/law_fines.h"

namespace zu::fines {

/// The page of the fines under law 1337/83, without its page end.
void WriteLawSheet(LineWriter& out, const StudyBlock& study, const LawFines& fines);

}  // namespace zu::fines
