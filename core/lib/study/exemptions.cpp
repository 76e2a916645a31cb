/*
 * Sets limits to the two exemptions and stores them. The setters check nothing, so an amount must
 * pass the matching test first. The limits follow the present budget, and a stored exemption is
 * not tested again here when that changes.
 */
#include "core/lib/study/exemptions.h"

#include <algorithm>

#include "core/lib/study/contributions.h"

namespace zu {
namespace {

// Smaller parts are slips of the keyboard. The owner's could also be taken for `wholeBudgetExempt`.
constexpr Single smallestKhExemptBudget = 1;
constexpr Single smallestOwnerExemption = 10;

}  // namespace

Single TaxableBudget(const StudyBlock& study) {
    Single budget = study.budget;
    if (study[StudyKind::Landscaping].hasFee()) budget += study[StudyKind::Landscaping].kindBudget;
    if (study.specialCase == SpecialCase::ChangeOfUse) budget += study.modificationBudget;
    return budget;
}

bool IsKhExemptBudgetAllowed(const StudyBlock& study, Single amount) {
    // With a budget of 1000 and an owner's exemption of 300, at most 700 can be exempt from KH.
    const double largest =
        std::min<double>(study.budget, LessExempt(TaxableBudget(study), study.ownerExemption));
    return amount == 0 || (amount >= smallestKhExemptBudget && amount <= largest);
}

bool IsOwnerExemptionAllowed(const StudyBlock& study, Single exemption) {
    // Landscaping of 200 without a fee does not raise the limit above a budget of 1000, because
    // the taxable budget leaves it out. Nor do the alterations of a change of use, because the
    // first sum does.
    const double largest =
        std::min<double>(study.budget + study[StudyKind::Landscaping].kindBudget, TaxableBudget(study));
    return exemption == 0 || exemption == wholeBudgetExempt ||
           (exemption >= smallestOwnerExemption && exemption <= largest);
}

void SetKhExemptBudget(StudyBlock& study, Single amount) {
    study.khExemptBudget = amount;
    if (amount != 0) study.khDue = true;
}

void SetOwnerExemption(StudyBlock& study, Single exemption) {
    study.ownerExemption = exemption;
    // Setting 0 keeps the exemption from KH, and does not make contributions due again.
    if (exemption != 0) study.khExemptBudget = 0;
    if (exemption == wholeBudgetExempt) {
        study.municipalityDue = study.khDue = false;
        study.khMunicipalityPercent = 0;
    }
}

}  // namespace zu
