#pragma once

#include "core/lib/study/study_block.h"

namespace zu::split {

/// Works out the fees of one kind from its partial budget, which is not negative, with λ above 0.
void ComputeKindFee(StudyBlock& study, StudyKind kind, bool withStudy, bool withSupervision);

}  // namespace zu::split
