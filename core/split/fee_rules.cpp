/*
 * Reads the codes typed in the fee table and holds the rules for cancelling a fee and for the
 * minimum fee. The minimum is first tested, and the adjustment then changes the fees in the study
 * and marks them as capped.
 */
#include "core/split/fee_rules.h"

#include <algorithm>
#include <cmath>

#include "core/lib/study/fees.h"

namespace zu::split {

std::optional<FeeCode> ReadFeeCode(Single value) {
    // The small additions keep a single such as 3.1, which is a little less, on its decimal.
    const double hundredths = std::floor((value - std::floor(value + 0.001_s)) * 100 + 0.001_s);
    const double magnitude = std::abs(value);
    const double part = std::floor((magnitude - std::floor(magnitude)) * 10 + 0.0001_s);
    const double number = std::floor(magnitude + 0.0001_s);
    // For 3.1 the hundredths are 10 and the part is 1, so the study fee of kind 3 is meant. 3.15
    // gives 15 and is refused. A negative code must be whole: -3.1 lies 0.9 above -4, which gives
    // 90.
    if ((hundredths != 0 && hundredths != 10 && hundredths != 20) || part > 2 ||
        number > allStudyKinds.size()) {
        return std::nullopt;
    }

    FeeCode code = {.cancel = value < 0, .withStudy = part != 2, .withSupervision = part != 1};
    if (number != 0) code.kind = static_cast<StudyKind>(number);
    return code;
}

void CancelKindFee(StudyKindRow& row) {
    // The amounts decide which percentages go, so they must be cleared last.
    if (row.studyFee != 0) row.studyPercent = 0;
    if (row.supervisionFee != 0) row.supervisionPercent = 0;
    ClearFeeAmounts(row);
}

bool IsBelowMinimumFee(const StudyBlock& study) {
    const Single total = FeeTableTotals(study).total();
    const Single topographic = study[StudyKind::Topographical].studyFee;
    return total != 0 && total != topographic && total - topographic < std::floor(MinimumFee(study));
}

bool MinimumFeeAdjustment(StudyBlock& study) {
    // The fee table reads this mark and offers a reset of the fees instead of taking further
    // codes.
    study.feesCapped = true;
    const Single programming = ProgrammingFees(study).total();
    const Unrounded scaled = FeeTableTotals(study).total() - programming;
    const Single factor = scaled != 0 ? (MinimumFee(study) - programming) / scaled : 1;

    Single sum = programming;
    for (const StudyKind kind : budgetedStudyKinds) {
        StudyKindRow& row = study[kind];
        row.studyFee = RoundToUnit(row.studyFee * factor);
        row.supervisionFee = RoundToUnit(row.supervisionFee * factor);
        sum += row.totalFee();
    }

    // Each fee was rounded by itself, so the sum can miss the minimum. With a minimum of 1000 and
    // a sum of 998, the first study fee gets 2 more. A sum above the minimum is left alone.
    const Single shortfall = RoundToUnit(MinimumFee(study) - sum);
    if (shortfall <= 0) return true;
    const auto first =
        std::ranges::find_if(budgetedStudyKinds, [&](StudyKind kind) { return study[kind].studyFee != 0; });
    if (first == budgetedStudyKinds.end()) return false;
    study[*first].studyFee += shortfall;
    return true;
}

}  // namespace zu::split
