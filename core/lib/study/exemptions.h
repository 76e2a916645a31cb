#pragma once

#include "core/lib/study/study_block.h"

// What an exemption does to the other contribution choices. The taxes menu and the forms menu each decide
// which amounts they take.

namespace zu {

/// A part of the budget is exempt from KH only where KH is due on the rest.
void SetKhExemptBudget(StudyBlock& study, Single amount);

inline double LargestOwnerExemption(const StudyBlock& study) {
    return study.budget + study[StudyKind::Landscaping].kindBudget;
}

/// It takes the place of an exemption from KH alone. `wholeBudgetExempt` also ends KH and the municipality's
/// contribution.
void SetOwnerExemption(StudyBlock& study, Single exemption);

}  // namespace zu
