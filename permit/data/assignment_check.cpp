/*
 * Compares the engineers assigned in each study kind with the fees, for designer and supervisor
 * apart. One row is enough to raise a flag, and both flags can be raised together.
 */
#include "permit/data/assignment_check.h"

#include "permit/lib/tsmede_fees.h"

namespace zu::data {

AssignmentGaps CheckAssignments(const StudyBlock& study, int engineerCount) {
    AssignmentGaps gaps;
    const auto check = [&](EngineerNumber engineer, Single fee) {
        if (engineer != nobody && fee == 0) gaps.engineerWithoutFee = true;
        if (engineer == nobody && fee != 0) gaps.feeWithoutEngineer = true;
    };
    for (const StudyKindRow& row : study.studyKindTable) {
        check(row.engineerAssignment.designer, row.studyFee);
        check(row.engineerAssignment.supervisor, row.supervisionFee);
    }
    // The fund's fees are worked out only when the deposit note is to be printed. A missing
    // remainder counts as 0 and so is no gap.
    gaps.uncountedOutOfSeatDesigners = study.printForm[PermitForm::DepositNote] &&
                                       TsmedeFeesOf(study, engineerCount).remainder.value_or(0) < 0;
    return gaps;
}

}  // namespace zu::data
