#pragma once

#include "core/lib/study/study_block.h"

namespace zu {

/// The share of the budget that each kind of study takes by default. Landscaping and topography have none.
inline constexpr StudyKindTable<Single> defaultBudgetShares = {
    {1, 0.3, 0.05, 0.02, 0.03, 0.03, 0.06, 0.04, 0.07, 0.03, 0.04, 0.02, 0.12, 0, 0, 0.04}};

/// The K of the small dwellings and of the auxiliary spaces are reduced by this where the reduction applies.
inline constexpr Single reductionCoefficient = 0.6;

inline double BudgetWithModification(const StudyBlock& study) {
    return study.budget + study.modificationBudget;
}

/// A budget below this is more likely a slip of the hand, and the screens ask again.
inline constexpr Single smallestLikelyBudget = 30;

inline bool IsUnlikelyBudget(Single budget) {
    return budget != 0 && budget < smallestLikelyBudget;
}

/// Shares the budget out over the kinds of study. A demolition has nothing to share, and is left alone.
void DefaultPartialBudgets(StudyBlock& study);

}  // namespace zu
