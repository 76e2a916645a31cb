#pragma once

#include "core/lib/study/study_block.h"

namespace zu::menu {

/// Sets Kz from the zone price, and the coefficients K from Kz.
void ComputeZoneCoefficient(StudyBlock& study);

/// Turns the reduction on or off, and with it the coefficient by which the auxiliary spaces are priced.
void SwitchReduction(StudyBlock& study);

/// Every fee is counted in λ, so a new one clears them all.
void ChangeLambda(StudyBlock& study, Single lambda);

}  // namespace zu::menu
