#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"

// What the screens and sheets of several programs write alike.

namespace zu {

/// The number of a list item in the plain number form, right-aligned for two digits.
Text ItemNumber(int number);

/// A kind of study as every list of the sixteen shows it: its number and its name.
Text KindLabel(StudyKind kind);

/// The line of the out-of-seat designers under a table of fees, where there are any.
void WriteOutOfSeatFee(LineWriter& out, const StudyBlock& study);

}  // namespace zu
