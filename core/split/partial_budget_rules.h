#pragma once

#include "core/lib/study/study_block.h"

namespace zu::split {

/// Gives a kind a partial budget, and clears the fees that came from the old one.
void SetPartialBudget(StudyBlock& study, StudyKind kind, Single budget);

bool HasDefaultPartialBudgets(const StudyBlock& study);
/// Brings back the default shares. Only the kinds whose budget changes lose their fees.
void RestoreDefaultPartialBudgets(StudyBlock& study);

/// The landscaping budget follows from the plot when the building has a price per m².
bool CanPriceOpenSpace(const StudyBlock& study);

inline Single PlotArea(const StudyBlock& study) {
    return study.uncoveredArea + study.builtCoverage;
}

/// Sets the landscaping budget from the plot and the two coverages of the study.
void PriceOpenSpace(StudyBlock& study, Single plotArea);

}  // namespace zu::split
