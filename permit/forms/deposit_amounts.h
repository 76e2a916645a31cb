#pragma once

#include <optional>
#include <vector>

#include "core/lib/base/cents.h"
#include "core/lib/study/contributions.h"
#include "core/lib/study/insurance.h"

namespace zu::forms {

/// What the engineers' fund keeps of a fee.
struct TsmedeShare {
    EngineerNumber engineer = nobody;
    Single fee;
    Single part;
};

/// The amounts of the deposit note, in the currency of the study; only IKA is always in euro.
struct DepositAmounts : BudgetContributions {
    Single taxableBudget;
    /// The taxable budget less the part on which the owner is exempt.
    Single chargedBudget;

    /// Its amount is 0 when nothing is due.
    IkaAdvance ikaAdvance;

    /// Of the engineers who have a fee, by their numbers.
    std::vector<TsmedeShare> engineerShares;
    /// Of the fees that none of them accounts for.
    std::optional<TsmedeShare> remainderShare;
    /// The fund's share of the budget and the shares of the fees, as the voucher prints them.
    Cents tsmedeTotal;
    /// The same, added up line by line in a single, as the stamp duty has always been charged on it.
    Single tsmedeKept;

    Single publicFee;
    Single stampDuty;
    Single budgetStampDuty;
    Single ogaLevy;
    /// What is deposited with the note, as the figures above it print. IKA and the engineers' fund are paid
    /// by their vouchers alone.
    Cents total;

    /// The two are paid under one code.
    Cents stampDuties() const { return Cents::SumOf({stampDuty, budgetStampDuty}); }
};

/// `engineerCount` is the number of engineers in the engineers' file.
DepositAmounts ComputeDepositAmounts(const StudyBlock& study, int engineerCount);

}  // namespace zu::forms
