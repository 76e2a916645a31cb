/*
 * Bills the fees by kind of study, then sums them up as printed or regroups them by engineer, both
 * from `BilledFees`.
 */
#include "permit/lib/billed_fees.h"

#include <algorithm>

namespace zu {
namespace {

// Adding a row can move the others, so the reference holds only until the next call.
Fees& FeesOf(std::vector<EngineerRow>& rows, EngineerNumber engineer) {
    const auto row = std::ranges::find(rows, engineer, &EngineerRow::engineer);
    return row != rows.end() ? row->fees : rows.emplace_back(EngineerRow{engineer}).fees;
}

}  // namespace

Fees BilledFees(const StudyBlock& study, StudyKind kind) {
    const Fees extra = kind == StudyKind::Architectural ? ProgrammingFees(study) : Fees();
    return {study[kind].studyFee + extra.study, study[kind].supervisionFee + extra.supervision};
}

PrintedFees PrintedBilledTotal(const StudyBlock& study) {
    PrintedFees total{Cents::OfWhole(study.outOfSeatFee), Cents()};
    for (const StudyKind kind : allStudyKinds) {
        // Each line is turned into its printed amounts before it is added, so the total agrees
        // with the printed column.
        const PrintedFees line = Printed(BilledFees(study, kind));
        total.study += line.study;
        total.supervision += line.supervision;
    }
    return total;
}

std::vector<EngineerRow> EngineerRows(const StudyBlock& study) {
    std::vector<EngineerRow> rows;
    for (const StudyKind kind : allStudyKinds) {
        const Fees fees = BilledFees(study, kind);
        const Assignment assignment = study[kind].engineerAssignment;
        // The designer comes first: if the first kind has designer 2 and supervisor 1, both with
        // fees, the rows begin 2, 1.
        if (fees.study != 0) FeesOf(rows, assignment.designer).study += fees.study;
        if (fees.supervision != 0) FeesOf(rows, assignment.supervisor).supervision += fees.supervision;
    }
    return rows;
}

}  // namespace zu
