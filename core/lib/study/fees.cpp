/*
 * Adds up the fees held in the study block, and computes or clears those that do not come from a
 * kind's own curve: programming, demolition and out of seat. The architectural row leads:
 * ComputeProgrammingFee reads its fees, so it has to run after they are set, and again when they
 * change. Totals are built from the stored amounts at each call, while the clearing functions also
 * reset the flags that go with those amounts.
 */
#include "core/lib/study/fees.h"

#include <cmath>

#include "core/lib/study/budgets.h"
#include "core/lib/study/fee_constants.h"

namespace zu {
namespace {

/// A demolition's supervision fee is this share of its budget.
constexpr Single demolitionFeeShare = 0.1;

double SumOver(const StudyBlock& study, Single StudyKindRow::*column) {
    Unrounded sum = 0;
    for (const StudyKindRow& row : study.studyKindTable) sum += row.*column;
    return sum;
}

}  // namespace

double PerMilleFormula::applied(Single k) const {
    // Adding half a hundredth before the floor rounds to the nearest hundredth, halves upwards.
    // With slope 2, k 0.5 and a base of 30 hundredths, floor(130.5) gives 1.30.
    return std::floor(slope * k * 100 + (baseInHundredths + 0.5)) / 100;
}

double SumOfStudyFees(const StudyBlock& study) {
    return SumOver(study, &StudyKindRow::studyFee);
}

double SumOfSupervisionFees(const StudyBlock& study) {
    return SumOver(study, &StudyKindRow::supervisionFee);
}

Fees FeeTableTotals(const StudyBlock& study) {
    // The programming fees are in from the start, so these totals can exceed SumOfStudyFees and
    // SumOfSupervisionFees.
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

PrintedFees Printed(const Fees& fees) {
    return {Cents::OfWhole(fees.study), Cents::OfWhole(fees.supervision)};
}

// Converts every line to Cents before adding, where TotalFees adds first, so the total agrees with
// the converted lines.
PrintedFees PrintedTotalFees(const StudyBlock& study) {
    PrintedFees totals = Printed(ProgrammingFees(study));
    for (const StudyKindRow& row : study.studyKindTable) {
        const PrintedFees line = Printed({row.studyFee, row.supervisionFee});
        totals.study += line.study;
        totals.supervision += line.supervision;
    }
    totals.study += Cents::OfWhole(study.outOfSeatFee);
    return totals;
}

Single OutOfSeatSupervisionFactor(OutOfSeatClass distance) {
    switch (distance) {
    case OutOfSeatClass::To150Km: return 1 + to150KmSurchargePercent / 100;
    case OutOfSeatClass::Beyond150Km: return 1 + beyond150KmSurchargePercent / 100;
    default: return 1;
    }
}

Single WithOutOfSeatFactor(Single supervisionFee, OutOfSeatClass distance) {
    return RoundToUnit(supervisionFee * OutOfSeatSupervisionFactor(distance));
}

Single OutOfSeatFee(Single engineers, Single lambda) {
    return RoundToUnit(engineers * outOfSeatFeeInLambdas * lambda);
}

void SetLambda(StudyBlock& study, Single lambda) {
    // An unchanged λ leaves the out-of-seat fee as it stands, even if it no longer matches the
    // count.
    if (lambda == study.lambda) return;
    study.lambda = lambda;
    if (!study.demolition) study.outOfSeatFee = OutOfSeatFee(study.outOfSeatCount, lambda);
}

void ComputeProgrammingFee(StudyBlock& study) {
    const StudyKindRow& architectural = study[StudyKind::Architectural];
    const StudyKindRow& landscaping = study[StudyKind::Landscaping];
    // Cleared before any test, so that each early return leaves no fee or per mille from an
    // earlier run.
    study.programmingStudyFee = study.programmingSupervisionFee = 0;
    study.programmingPerMille = study.documentsPerMille = 0;
    if (!architectural.hasFee() || IsAlreadyBuilt(study.specialCase) || study.demolition ||
        study.programmingCancelled) {
        return;
    }

    // A reference: the base is stored in the study even when the next check ends the computation.
    Single& base = study.programmingBase;
    base = BudgetWithModification(study);
    if (landscaping.hasFee()) base += landscaping.kindBudget;
    if (base <= 0 || study.lambda <= 0) return;

    // Both roots come from the same base but in different units, and each formula takes its own.
    const Single k1 = FeeCoefficient(base, study.lambda);
    const Single k2 = InverseCubeRoot(base / (programmingBudgetUnit * study.lambda));
    study.programmingPerMille = programmingFormula.applied(k2);
    study.documentsPerMille = documentsFormula.applied(k1);

    // A change of supervisor pays no study part. With a base of 200000 and per milles of 1.3 and
    // 0.4, the study fee is 340; supervision counts only the 1.3, which gives 260 before the
    // distance factor.
    if (study.specialCase != SpecialCase::ChangeOfSupervisor && architectural.studyFee != 0) {
        study.programmingStudyFee =
            RoundToUnit((study.programmingPerMille + study.documentsPerMille) * base / 1000);
    }
    if (architectural.supervisionFee != 0) {
        // Rounded once before the distance factor and again inside it; a single rounding could
        // give another figure.
        study.programmingSupervisionFee = WithOutOfSeatFactor(
            RoundToUnit(base * study.programmingPerMille / 1000), architectural.supervisionOutOfSeatClass);
    }
}

void DemolitionFee(StudyBlock& study) {
    StudyKindRow& row = study[StudyKind::Architectural];
    row.supervisionFee =
        WithOutOfSeatFactor(RoundToUnit(study.budget * demolitionFeeShare), row.supervisionOutOfSeatClass);
    // The minimum is compared after the distance factor, so it is not itself raised by distance.
    if (row.supervisionFee < MinimumFee(study)) row.supervisionFee = MinimumFee(study);
}

void ClearFeeAmounts(StudyKindRow& row) {
    row.studyFee = row.supervisionFee = 0;
}

// Also clears the percentages and the root, which ClearFeeAmounts leaves in place.
void ClearKindFees(StudyKindRow& row) {
    ClearFeeAmounts(row);
    row.studyPercent = row.supervisionPercent = row.feeCubeRoot = 0;
}

void ClearBudgetedFees(StudyBlock& study) {
    study.programmingStudyFee = study.programmingSupervisionFee = 0;
    study.programmingPerMille = study.documentsPerMille = 0;
    study.programmingCancelled = false;
    for (const StudyKind kind : budgetedStudyKinds) ClearFeeAmounts(study[kind]);
    // The topographical fee goes only if the fees were capped, so the flag must be read before it
    // is reset below.
    if (study.feesCapped) ClearFeeAmounts(study[StudyKind::Topographical]);
    study.feesCapped = false;
}

void ResetFees(StudyBlock& study, std::span<const StudyKind> kinds) {
    study.feesCapped = false;
    // The cancellation must be lifted and the rows cleared before the call below, which returns
    // early on the one and reads the others.
    study.programmingCancelled = false;
    for (const StudyKind kind : kinds) ClearKindFees(study[kind]);
    ComputeProgrammingFee(study);
}

}  // namespace zu
