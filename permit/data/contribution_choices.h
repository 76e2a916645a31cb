#pragma once

#include "core/lib/study/study_block.h"

// What each choice of the forms menu does to the contributions. Unlike on the taxes menu, asking for a
// contribution ends a partial exemption of the owner too.

namespace zu::data {

void SwitchMunicipality(StudyBlock& study);
void SwitchKh(StudyBlock& study);
/// A demolition has no other fee, so there it only switches on.
void SwitchTsmedeOnSupervision(StudyBlock& study);

void SetKhShare(StudyBlock& study, Single percent);

}  // namespace zu::data
