#pragma once

#include "core/lib/study/study_block.h"

namespace zu {

inline constexpr Single drachmaeToTheEuro = 340.75;

/// A study from before the euro is known by the starting price of those days.
inline bool IsDrachmaStudy(const StudyBlock& study) {
    return study.startingPrice == 15000;
}

/// What one euro is in the currency of the study.
inline Single CurrencyRate(const StudyBlock& study) {
    return IsDrachmaStudy(study) ? drachmaeToTheEuro : Single(1);
}

}  // namespace zu
