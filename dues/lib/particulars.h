#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

namespace zu {

/// The title, place, owner and protocol number that head a sheet, each only when the study has it.
void WriteParticulars(LineWriter& out, const StudyBlock& study);

}  // namespace zu
