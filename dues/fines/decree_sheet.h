#pragma once

#include "core/lib/base/line_writer.h"
#include "dues/fines/decree_fines.h"

namespace zu::fines {

/// The page of the fines under P.D. 267/1998, without its page end.
void WriteDecreeSheet(LineWriter& out, const StudyBlock& study, const DecreeFines& fines);

}  // namespace zu::fines
