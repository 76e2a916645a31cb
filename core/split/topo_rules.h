#pragma once

#include <span>

#include "core/lib/study/topography.h"

namespace zu::split {

/// Whether a quantity is unlikely enough to be confirmed: a very large plot, or points that do not
/// match its area.
bool IsUnlikelyQuantity(const StudyBlock& study, TopoItem item, Single quantity);

/// Makes the sum of these items the topographic fee, which has no supervision.
void AdoptTopoFees(StudyBlock& study, std::span<const TopoItem> items);

}  // namespace zu::split
