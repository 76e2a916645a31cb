#include "core/lib/study/insurance.h"

#include <algorithm>
#include <cmath>

namespace zu {
namespace {

/// The share of the work's day-wages that the fifth takes off.
constexpr Single fifthShare = 0.2;

/// The advance counts a stamp whole once more than a hundredth of it is due.
constexpr Single stampRoundingUp = 0.99;

/// Contributions of up to so many day-wages of the 8th class are paid whole, and the advance is never less
/// than one of them.
constexpr Single wholeContributionsInClass8DayWages = 2;

WageContribution ContributionAt(Single percent, const StudyBlock& study, const IkaAdvance& basis) {
    const Unrounded stampInCents = RoundToUnit(study.meanDayWage * percent);
    const Unrounded advanceInCents =
        study.wholeStampAdvance
            ? basis.stamps * stampInCents
            : RoundToUnit(basis.countedDayWages * study.advancePercent * study.meanDayWage * percent / 100);
    return {.whole = PercentOf(basis.insuredWages, percent),
            .perStamp = stampInCents / 100,
            .advance = advanceInCents / 100};
}

}  // namespace

Single FifthDeduction(const StudyBlock& study) {
    return study.subtractFifth ? RoundToUnit(study.workDayWages * fifthShare) : 0;
}

Single CountedDayWages(const StudyBlock& study) {
    return study.additionalDayWages - study.dayWagesDeducted - FifthDeduction(study) + study.workDayWages;
}

IkaAdvance ComputeIkaAdvance(const StudyBlock& study) {
    IkaAdvance advance;
    advance.countedDayWages = CountedDayWages(study);
    advance.insuredWages = RoundToCents(LabourCost(study));
    advance.stamps = std::floor(advance.countedDayWages * study.advancePercent / 100 + stampRoundingUp);
    advance.ika = ContributionAt(study.ikaPercent, study, advance);
    advance.giftStamp = ContributionAt(study.giftStampPercent, study, advance);

    const Unrounded whole = advance.ika.whole + advance.giftStamp.whole;
    advance.amount = whole <= wholeContributionsInClass8DayWages * study.class8DayWage
                         ? Cents::SumOf({advance.ika.whole, advance.giftStamp.whole})
                         : Cents::SumOf({advance.ika.advance, advance.giftStamp.advance});
    advance.amount = std::max(advance.amount, Cents::Of(study.class8DayWage));
    return advance;
}

}  // namespace zu
