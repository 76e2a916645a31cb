#pragma once

#include "core/lib/study/study_block.h"

namespace zu::data {

/// Where the assignments and the fees disagree, in any study or supervision.
struct AssignmentGaps {
    bool engineerWithoutFee = false;
    bool feeWithoutEngineer = false;
    /// More engineers design out of seat than have the fee for it, so that the deposit note, when it is to
    /// be printed, leaves the engineers' fund a remainder below zero.
    bool uncountedOutOfSeatDesigners = false;
};

/// `engineerCount` is the number of engineers in the engineers' file.
AssignmentGaps CheckAssignments(const StudyBlock& study, int engineerCount);

}  // namespace zu::data
