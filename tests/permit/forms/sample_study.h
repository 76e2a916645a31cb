/*
 * Gives form tests a ready study: SampleStudy adjusts the worked study, and SetFees then
 * overwrites the fees of one kind.
 */
#pragma once

#include "tests/support/worked_study.h"

namespace zu::forms {

// Replaces the assignment too, so a call for Architectural or Static drops the engineer that
// SampleStudy set.
inline void SetFees(StudyBlock& study, StudyKind kind, Single studyFee, Single supervisionFee,
                    Assignment assignment) {
    study[kind].studyFee = studyFee;
    study[kind].supervisionFee = supervisionFee;
    study[kind].engineerAssignment = assignment;
}

/// The worked study, with an architect and a civil engineer.
inline StudyBlock SampleStudy() {
    StudyBlock study = WorkedStudy();
    study[StudyKind::Architectural].engineerAssignment = Assigned(1, 1);
    study[StudyKind::Static].engineerAssignment = Assigned(2, 2);
    study.lambda = 0.23;
    return study;
}

}  // namespace zu::forms
