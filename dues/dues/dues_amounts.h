#pragma once

#include "core/lib/base/cents.h"
#include "core/lib/study/contributions.h"
#include "core/lib/study/fees.h"
#include "core/lib/study/study_block.h"

namespace zu::dues {

/// The figures of the taxes sheet, all in the currency of the study.
struct DuesAmounts : BudgetContributions {
    Single taxableBudget;
    /// What the two exemptions take off the taxable budget. The first is 0 unless the owner is exempt in
    /// part.
    Single ownerExemptPart;
    Single khExemptPart;
    /// The fees on which the items on the fees are charged.
    Single studyFeesTotal;
    Single supervisionFeesTotal;
    /// The same as the fee sheet prints them.
    PrintedFees fees;

    // Paid with the funds' multicoloured form, as the contributions on the budget are
    Single studyTsmede;
    Single supervisionTsmede;
    Single publicFee;
    Single stampDuty;
    Single budgetStampDuty;
    Single ogaLevy;

    // Paid to the other funds. The advance is worked out in euro, to the cent, and converted as it is
    // printed.
    Cents ikaAdvance;
    Single studyIncomeTax;
    Single studyVat;
    Single studyTee;
    Single supervisionIncomeTax;
    Single supervisionVat;
    Single supervisionTee;

    /// The supervision's ΤΣΜΕΔΕ when it is left off the form, and its public fee, stamp duty and ΟΓΑ.
    Single apartSupervisionTsmede;
    Single apartLevies;

    // Each total is the sum of the figures that the sheet prints of its parts.
    Cents tsmedeTotal;
    Cents formFundsTotal;
    Cents otherFundsTotal;
    Cents fundsTotal;
    Cents totalCost;
};

/// Whether the work has both IKA percents to pay and day-wages to pay them on.
bool HasInsuredWages(const StudyBlock& study);

/// What the owner and the engineers owe on the fees and on the budget.
DuesAmounts DuesCompute(const StudyBlock& study);

}  // namespace zu::dues
