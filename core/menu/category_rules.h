#pragma once

#include "core/lib/study/study_block.h"

namespace zu::menu {

bool IsCategoryAllowed(StudyKind kind, Single category);

/// Gives a kind a new fee category and clears its fees. The installations' fees follow the architectural
/// category, and the special foundation the static one.
void SetFeeCategory(StudyBlock& study, StudyKind kind, Single category);

/// The antiseismic check needs a static study of this category at least.
inline constexpr Single lowestSeismicCategory = 3;

inline bool IsCategoryTooLowForSeismicCheck(const StudyBlock& study) {
    return study.seismicCheck && study[StudyKind::Static].feeCategory < lowestSeismicCategory;
}

void SetSpecialFoundation(StudyBlock& study, bool special);

}  // namespace zu::menu
