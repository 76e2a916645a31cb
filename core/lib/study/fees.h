#pragma once

#include <span>

#include "core/lib/base/cents.h"
#include "core/lib/study/study_block.h"

namespace zu {

struct Fees {
    Single study;
    Single supervision;

    double total() const { return study + supervision; }
    bool operator==(const Fees&) const = default;
};

/// Fees as a sheet prints them, in whole units. Added so, a total is the sum of its lines however large they
/// are: above 2^24 a single holds only even numbers.
struct PrintedFees {
    Cents study;
    Cents supervision;

    Cents total() const { return study + supervision; }
};

PrintedFees Printed(const Fees& fees);

/// B2 and B3, per mille of the budget: `baseInHundredths` / 100 + `slope` k, to two decimals.
struct PerMilleFormula {
    Single baseInHundredths;
    Single slope;

    double applied(Single k) const;
};

/// B2 = 2.30 + 45 k₂, with k₂ of the budget in units of `programmingBudgetUnit` λ; B3 = 0.50 + 10 k₁.
inline constexpr PerMilleFormula programmingFormula = {.baseInHundredths = 230, .slope = 45};
inline constexpr PerMilleFormula documentsFormula = {.baseInHundredths = 50, .slope = 10};
inline constexpr Single programmingBudgetUnit = 10000;

/// The supervision fee away from the seat rises by so many percent from 40 to 150 km, and beyond.
inline constexpr Single to150KmSurchargePercent = 25;
inline constexpr Single beyond150KmSurchargePercent = 50;

/// The fees of a study are to add up to so many λ at least.
inline constexpr Single minimumFeeInLambdas = 5000;

/// The out-of-seat fee of each engineer, in λ.
inline constexpr Single outOfSeatFeeInLambdas = 2000;

inline double MinimumFee(const StudyBlock& study) {
    return minimumFeeInLambdas * study.lambda;
}

/// The sums over the sixteen kinds, without the programming and out-of-seat fees.
double SumOfStudyFees(const StudyBlock& study);
double SumOfSupervisionFees(const StudyBlock& study);

inline bool HasFees(const StudyBlock& study) {
    return SumOfStudyFees(study) + SumOfSupervisionFees(study) != 0;
}

inline Fees ProgrammingFees(const StudyBlock& study) {
    return {study.programmingStudyFee, study.programmingSupervisionFee};
}

/// The sixteen kinds and the programming fee.
Fees FeeTableTotals(const StudyBlock& study);
/// All that is billed: the out-of-seat fee too, which counts as a study fee.
Fees TotalFees(const StudyBlock& study);
/// The same, as the lines of the fee table and the out-of-seat fee print them.
PrintedFees PrintedTotalFees(const StudyBlock& study);

/// What a supervision that far away is multiplied by: 1, 1.25 or 1.5.
Single OutOfSeatSupervisionFactor(OutOfSeatClass distance);
/// A supervision fee with that factor, in whole units.
Single WithOutOfSeatFactor(Single supervisionFee, OutOfSeatClass distance);

/// The additional fee of so many out-of-seat designers.
Single OutOfSeatFee(Single engineers, Single lambda);

/// Sets λ, and with it the out-of-seat fee.
void SetLambda(StudyBlock& study, Single lambda);

/// The fee for time programming and the quantity-survey documents rides on the architectural and the
/// landscaping fees. Whatever changes one of those must work it out again.
void ComputeProgrammingFee(StudyBlock& study);

/// A demolition has one fee, that of its supervision.
void DemolitionFee(StudyBlock& study);

/// Clears the study fee and the supervision fee.
void ClearFeeAmounts(StudyKindRow& row);
/// Clears the two fees with their percentages and cube root.
void ClearKindFees(StudyKindRow& row);

/// Clears the amounts of every fee that follows from the budget. The topographic fee goes too when the
/// fees had been scaled up to the minimum.
void ClearBudgetedFees(StudyBlock& study);

/// Undoes the scaling to the minimum fee by clearing the fees of these kinds.
void ResetFees(StudyBlock& study, std::span<const StudyKind> kinds);

}  // namespace zu
