#pragma once

#include "core/lib/base/cents.h"
#include "core/lib/study/study_block.h"

namespace zu {

/// Whether the work pays IKA at all. An old building has both percents at 0.
inline bool PaysIka(const StudyBlock& study) {
    return study.ikaPercent + study.giftStampPercent != 0;
}

inline void ExemptFromIka(StudyBlock& study) {
    study.ikaPercent = study.giftStampPercent = 0;
}

/// Only dwellings can be let off a fifth of their day-wages.
inline bool MaySubtractFifth(const StudyBlock& study) {
    return !HasNonDwellingMainUse(study);
}

/// Only the finishes of shops, offices and commercial centres count less when housed trades make them.
inline bool MayHaveHousedFinishes(const StudyBlock& study) {
    return HasShopsOrOffices(study) || HasSpecialUse(study, SpecialUse::CommercialCentre);
}

/// The day-wages that a ground-floor dwelling without a concrete frame is let off.
Single FifthDeduction(const StudyBlock& study);

/// The day-wages that IKA counts, after every addition and deduction.
Single CountedDayWages(const StudyBlock& study);

/// The wages of those days in euro, unrounded.
inline double LabourCost(const StudyBlock& study) {
    return CountedDayWages(study) * study.meanDayWage;
}

/// One of the two contributions on the wages, in euro.
struct WageContribution {
    Single whole;
    /// What one day-wage stamp costs.
    Single perStamp;
    Single advance;
};

/// The IKA advance and its working, in euro whatever the currency of the study.
struct IkaAdvance {
    Single countedDayWages;
    Single insuredWages;
    /// The stamps paid in advance when these are counted whole.
    Single stamps;
    WageContribution ika;
    WageContribution giftStamp;
    /// The sum of the two contributions or of their advances, as their lines print them, and never below the
    /// minimum. The taxes sheet and the deposit note each decide when nothing is due.
    Cents amount;
};

IkaAdvance ComputeIkaAdvance(const StudyBlock& study);

}  // namespace zu
