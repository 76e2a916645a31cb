#pragma once

#include "core/lib/base/text.h"
#include "core/lib/study/study_kinds.h"

namespace zu {

/// The number of a list item in the plain number form, right-aligned for two digits.
Text ItemNumber(int number);

/// A kind of study as every list of the sixteen shows it: its number and its name.
Text KindLabel(StudyKind kind);

}  // namespace zu
