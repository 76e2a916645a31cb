#pragma once

#include "core/lib/study/study_block.h"

namespace zu::data {

/// Where the assignments and the fees disagree, in any study or supervision.
struct AssignmentGaps {
    bool engineerWithoutFee = false;
    bool feeWithoutEngineer = false;
};

AssignmentGaps CheckAssignments(const StudyBlock& study);

}  // namespace zu::data
