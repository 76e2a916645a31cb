#pragma once

#include "core/lib/study/study_block.h"

// Which exemptions the taxes menu and the forms menu take, the same for both, and what an exemption does to
// the other contribution choices.

namespace zu {

/// The budget that the taxes sheet charges: with the landscaping once it has a fee, and with the alterations
/// of a change of use. An exemption can take no more off than this. The deposit note has its own, which
/// takes in the landscaping only with a study fee.
Single TaxableBudget(const StudyBlock& study);

/// None, or at least 1 and no more than the budget, nor than what the owner's exemption leaves charged.
bool IsKhExemptBudgetAllowed(const StudyBlock& study, Single amount);

/// None, `wholeBudgetExempt`, or at least 10 and no more than the budget with the landscaping, nor than the
/// taxable budget.
bool IsOwnerExemptionAllowed(const StudyBlock& study, Single exemption);

/// A part of the budget is exempt from KH only where KH is due on the rest.
void SetKhExemptBudget(StudyBlock& study, Single amount);

/// It takes the place of an exemption from KH alone. `wholeBudgetExempt` also ends KH and the municipality's
/// contribution.
void SetOwnerExemption(StudyBlock& study, Single exemption);

}  // namespace zu
