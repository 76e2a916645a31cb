#include "permit/data/assignment_check.h"

namespace zu::data {

AssignmentGaps CheckAssignments(const StudyBlock& study) {
    AssignmentGaps gaps;
    const auto check = [&](EngineerNumber engineer, Single fee) {
        if (engineer != nobody && fee == 0) gaps.engineerWithoutFee = true;
        if (engineer == nobody && fee != 0) gaps.feeWithoutEngineer = true;
    };
    for (const StudyKindRow& row : study.studyKindTable) {
        check(row.engineerAssignment.designer, row.studyFee);
        check(row.engineerAssignment.supervisor, row.supervisionFee);
    }
    return gaps;
}

}  // namespace zu::data
