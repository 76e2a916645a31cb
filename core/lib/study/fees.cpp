#include "core/lib/study/fees.h"

namespace zu {
namespace {

double SumOver(const StudyBlock& study, Single StudyKindRow::*column) {
    double sum = 0;
    for (const StudyKindRow& row : study.studyKindTable) sum += row.*column;
    return sum;
}

}  // namespace

double SumOfStudyFees(const StudyBlock& study) {
    return SumOver(study, &StudyKindRow::studyFee);
}

double SumOfSupervisionFees(const StudyBlock& study) {
    return SumOver(study, &StudyKindRow::supervisionFee);
}

Fees FeeTableTotals(const StudyBlock& study) {
    Fees totals = ProgrammingFees(study);
    for (const StudyKindRow& row : study.studyKindTable) {
        totals.study += row.studyFee;
        totals.supervision += row.supervisionFee;
    }
    return totals;
}

Fees TotalFees(const StudyBlock& study) {
    Fees totals = FeeTableTotals(study);
    totals.study += study.outOfSeatFee;
    return totals;
}

Single OutOfSeatSupervisionFactor(OutOfSeatClass distance) {
    switch (distance) {
    case OutOfSeatClass::To150Km: return 1.25;
    case OutOfSeatClass::Beyond150Km: return 1.5;
    default: return 1;
    }
}

Single WithOutOfSeatFactor(Single supervisionFee, OutOfSeatClass distance) {
    return RoundToUnit(supervisionFee * OutOfSeatSupervisionFactor(distance));
}

Single OutOfSeatFee(Single engineers, Single lambda) {
    return RoundToUnit(engineers * 2000 * lambda);
}

void SetLambda(StudyBlock& study, Single lambda) {
    if (lambda == study.lambda) return;
    study.lambda = lambda;
    if (!study.demolition) study.outOfSeatFee = OutOfSeatFee(study.outOfSeatCount, lambda);
}

void DemolitionFee(StudyBlock& study) {
    StudyKindRow& row = study[StudyKind::Architectural];
    row.supervisionFee =
        WithOutOfSeatFactor(RoundToUnit(study.budget * 0.1_s), row.supervisionOutOfSeatClass);
    if (row.supervisionFee < MinimumFee(study)) row.supervisionFee = MinimumFee(study);
}

void ClearFeeAmounts(StudyKindRow& row) {
    row.studyFee = row.supervisionFee = 0;
}

void ClearKindFees(StudyKindRow& row) {
    ClearFeeAmounts(row);
    row.studyPercent = row.supervisionPercent = row.feeCubeRoot = 0;
}

void ClearProgrammingFee(StudyBlock& study) {
    study.programmingStudyFee = study.programmingSupervisionFee = 0;
    study.programmingPerMille = study.documentsPerMille = 0;
    study.programmingCancelled = false;
}

void ClearBudgetedFees(StudyBlock& study) {
    ClearProgrammingFee(study);
    for (const StudyKind kind : budgetedStudyKinds) ClearFeeAmounts(study[kind]);
    if (study.feesCapped) ClearFeeAmounts(study[StudyKind::Topographical]);
    study.feesCapped = false;
}

void ResetFees(StudyBlock& study, std::span<const StudyKind> kinds) {
    study.feesCapped = false;
    study.programmingCancelled = false;
    for (const StudyKind kind : kinds) ClearKindFees(study[kind]);
}

}  // namespace zu
