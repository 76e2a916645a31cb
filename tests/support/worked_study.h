#pragma once

#include "tests/support/office_test.h"

namespace zu {

/// A new building of 100000 euro, with fees of 4500 and 3000 and 120 day-wages.
inline StudyBlock WorkedStudy() {
    StudyBlock study = FreshStudy();
    study.budget = 100000;
    study[StudyKind::Architectural].studyFee = 3000;
    study[StudyKind::Architectural].supervisionFee = 2000;
    study[StudyKind::Static].studyFee = 1500;
    study[StudyKind::Static].supervisionFee = 1000;
    study.workDayWages = 120;
    study.meanDayWage = 50;
    study.class8DayWage = 40;
    study.ikaPercent = 16.5;
    study.giftStampPercent = 1.5;
    study.advancePercent = 20;
    study.minimumStampDuty = 2.5;
    return study;
}

}  // namespace zu
