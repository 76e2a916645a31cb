#pragma once

#include "core/lib/study/study_block.h"

// What the choices of the taxes menu and of the forms menu do to the contributions. A share of KH for the
// municipality needs both contributions, and an exemption of the whole budget allows neither. Beyond that
// the two menus differ in three things, and each keeps them as its users have always known it:
// - A contribution or a share of KH that is asked for ends, on the taxes menu, only an exemption of the whole
//   budget; a part exemption stays, and the contribution is charged on the rest. On the forms menu it ends
//   any exemption of the owner.
// - Lifting the owner's exemption makes both contributions due on the taxes menu; on the forms menu they
//   stay as they are.
// - A demolition has no other fee than the supervision's, so its TSMEDE on the supervision fee cannot be
//   switched off: the taxes menu refuses, and the forms menu switches it on.
// The exemptions themselves are the same on both menus (exemptions.h).

namespace zu {

enum class ContributionMenu { Taxes, Forms };

void SwitchMunicipality(StudyBlock& study, ContributionMenu menu);
/// It also ends an exemption from KH of a part of the budget.
void SwitchKh(StudyBlock& study, ContributionMenu menu);
/// Returns false where the menu refuses it, and then changes nothing. The forms menu never does.
bool SwitchTsmedeOnSupervision(StudyBlock& study, ContributionMenu menu);

/// 0 ends the share.
void SetKhShare(StudyBlock& study, Single percent, ContributionMenu menu);

void LiftOwnerExemption(StudyBlock& study, ContributionMenu menu);

}  // namespace zu
