#pragma once

#include <optional>

#include "core/lib/study/study_block.h"

namespace zu::split {

/// An answer of the fee table: N both fees of kind N, N.1 its study, N.2 its supervision, -N neither.
struct FeeCode {
    /// Nothing for the number 0.
    std::optional<StudyKind> kind;
    bool cancel;
    bool withStudy;
    bool withSupervision;
};

std::optional<FeeCode> ReadFeeCode(Single value);

void CancelKindFee(StudyKindRow& row);

/// The topographic fee does not count towards the minimum, and on its own needs none.
bool IsBelowMinimumFee(const StudyBlock& study);

/// Scales the fees up to the minimum, and adds what the rounding leaves to the first study fee.
/// Returns false when there is no study fee to add it to.
bool MinimumFeeAdjustment(StudyBlock& study);

}  // namespace zu::split
