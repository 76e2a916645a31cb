#pragma once

#include "core/lib/study/study_block.h"

namespace zu::menu {

/// Sets the area of a kind of space and prices it. The common spaces follow the dearest dwellings.
void SetArea(StudyBlock& study, SpaceKind kind, Single area);

/// The area of the auxiliary spaces is the sum of its four parts.
void SumAuxiliaryAreas(StudyBlock& study);

/// Gives a special row the name and the coefficient of an entry of `specialBuildingNames`.
void ChooseSpecialBuilding(StudyBlock& study, SpaceKind kind, int entry);
void ClearSpecialBuilding(StudyBlock& study, SpaceKind kind);

/// A demolition is a study of its own: no other kind of space may have a budget.
bool CanBecomeDemolition(const StudyBlock& study);

/// The insurance and the minimum cost count auxiliary spaces by the main use that they serve.
bool HasOnlyAuxiliarySpaces(const StudyBlock& study);

/// Whether the kinds of space give a budget of the work that the study can hold. The additional budget
/// may deduct from what the areas give, but a budget below 0 means nothing, and no area or budget may
/// pass the digits of its column.
bool HasFiguresInRange(const StudyBlock& study);

/// Makes the sum of the kinds of space the budget of the study. When that is a new budget, the fees are
/// cleared and it is shared out afresh.
void AdoptAreaBudget(StudyBlock& study);

}  // namespace zu::menu
