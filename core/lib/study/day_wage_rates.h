#pragma once

#include "core/lib/study/study_block.h"

namespace zu {

inline constexpr auto allIkaCategories = enumeratorsBetween<IkaCategory::Dwellings, IkaCategory::Demolition>;
inline constexpr auto allSpaceClasses = enumeratorsBetween<SpaceClass::Pilotis, SpaceClass::Main>;

/// The day-wages per m² of a category, from IKA's table 1 or, for a frame by housed trades, its table 2.
const BySpaceClass& DayWageRates(const StudyBlock& study, IkaCategory category);

}  // namespace zu
