#pragma once

#include <optional>

#include "core/lib/study/study_block.h"

namespace zu::menu {

/// A kind of study, and which of its two parts an answer means: 5 both, 5.1 the study, 5.2 the supervision.
struct KindParts {
    StudyKind kind;
    bool study;
    bool supervision;
};

std::optional<KindParts> ReadOutOfSeatCode(Single code);

/// Sets the class and clears the fees of the kind.
void SetOutOfSeatClass(StudyBlock& study, KindParts parts, OutOfSeatClass distance);

int CountOutOfSeatStudies(const StudyBlock& study);

/// Sets the number of out-of-seat designers, and their fee.
void SetOutOfSeatCount(StudyBlock& study, Single engineers);

}  // namespace zu::menu
