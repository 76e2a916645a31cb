#pragma once

#include "tests/support/office_test.h"

namespace zu::forms {

inline void SetFees(StudyBlock& study, StudyKind kind, Single studyFee, Single supervisionFee,
                    Assignment assignment) {
    study[kind].studyFee = studyFee;
    study[kind].supervisionFee = supervisionFee;
    study[kind].engineerAssignment = assignment;
}

/// A new building of 100000 euro and 120 day-wages, with an architect and a civil engineer.
inline StudyBlock SampleStudy() {
    StudyBlock study = FreshStudy();
    study.budget = 100000;
    SetFees(study, StudyKind::Architectural, 3000, 2000, {1, 1});
    SetFees(study, StudyKind::Static, 1500, 1000, {2, 2});
    study.lambda = 0.23;
    study.workDayWages = 120;
    study.meanDayWage = 50;
    study.class8DayWage = 40;
    study.ikaPercent = 16.5;
    study.giftStampPercent = 1.5;
    study.advancePercent = 20;
    study.minimumStampDuty = 2.5;
    return study;
}

}  // namespace zu::forms
