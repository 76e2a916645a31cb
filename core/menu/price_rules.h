#pragma once

#include "core/lib/base/typed_number.h"
#include "core/lib/study/study_block.h"

namespace zu::menu {

/// Sets Kz from the zone price, and the coefficients K from Kz.
void ComputeZoneCoefficient(StudyBlock& study);

/// Turns the reduction on or off, and with it the coefficient by which the auxiliary spaces are priced.
void SwitchReduction(StudyBlock& study);

/// λ of either currency stays far below this, and the fees that are counted in it keep to their figures.
inline constexpr NumberRange lambdaRange{.least = 0, .most = 1000};

/// Every fee is counted in λ, so a new one clears them all.
void ChangeLambda(StudyBlock& study, Single lambda);

}  // namespace zu::menu
