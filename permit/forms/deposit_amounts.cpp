/*
 * Works out the figures of the deposit note from the study. The budget is settled first, then the
 * contributions on it, the IKA advance and the engineers' fund's shares of the fees, and last the
 * duties, which build on those. Each step fills further fields of one DepositAmounts, so the steps
 * in ComputeDepositAmounts cannot change places freely.
 */
#include "permit/forms/deposit_amounts.h"

#include <algorithm>

#include "core/lib/study/currency.h"
#include "permit/lib/tsmede_fees.h"

namespace zu::forms {
namespace {

/// The budget that the note charges. Unlike the taxes sheet's `TaxableBudget`, it takes in the landscaping
/// only once that has a study fee.
Single NoteBudget(const StudyBlock& study) {
    Single budget = study.budget;
    if (study[StudyKind::Landscaping].studyFee != 0) budget += study[StudyKind::Landscaping].kindBudget;
    if (study.specialCase == SpecialCase::ChangeOfUse) budget += study.modificationBudget;
    return budget;
}

Single KhBeforeRounding(const StudyBlock& study, Single budget) {
    if (!study.khDue) return 0;
    if (PaysFlatKh(study)) return FlatKh(study, budget);

    // The owner's exemption lowers the amount, but not the bracket: an amount that falls below its bracket,
    // or an exemption from more than is liable, leaves nothing to charge rather than less than nothing.
    const Single liable = budget - study.khExemptBudget;
    // With 100,000 liable and 30,000 exempt, the bracket is that of 100,000 and the charge is on
    // 70,000.
    const Single kh = KhByBrackets(liable, liable - study.ownerExemption, CurrencyRate(study));
    return std::max<Single>(kh, 0);
}

BudgetContributions OwedOnBudget(const StudyBlock& study, Single budget) {
    if (!OwesOnBudget(study)) return {};
    const BudgetContributions owed = {
        .khContribution = RoundToCents(KhBeforeRounding(study, budget)),
        .municipalityContribution = RoundToCents(MunicipalityBeforeRounding(study, budget)),
        .workTee = WorkTee(study, budget),
        .workTsmede = WorkTsmede(study, budget),
    };
    return AfterShareAndExemption(study, owed);
}

IkaAdvance OwedToIka(const StudyBlock& study) {
    const bool isDue = OwesOnBudget(study) && PaysIka(study) && CountedDayWages(study) != 0;
    return isDue ? ComputeIkaAdvance(study) : IkaAdvance();
}

void AddTsmedeShares(DepositAmounts& amounts, const StudyBlock& study, int engineerCount) {
    const Single percent = study.independentTsmede ? polytechnicPercent : tsmedePercent;
    // Two totals run side by side. tsmedeTotal adds parts already rounded to cents, tsmedeKept the
    // unrounded ones: two parts of 10.004 add 20.00 to the first and 20.008 to the second.
    amounts.tsmedeTotal = Cents::Of(amounts.workTsmede);
    amounts.tsmedeKept = amounts.workTsmede;
    // Adds to both totals as it builds the share, so it must run once for each fee.
    const auto charge = [&](EngineerNumber engineer, Single fee) {
        const Unrounded part = PercentOf(fee, percent);
        amounts.tsmedeKept += part;
        const TsmedeShare share{engineer, fee, part};
        amounts.tsmedeTotal += Cents::Of(share.part);
        return share;
    };

    const TsmedeFees fees = TsmedeFeesOf(study, engineerCount);
    for (const auto& [engineer, fee] : fees.engineers)
        amounts.engineerShares.push_back(charge(engineer, fee));
    // Kept apart from the engineers' shares, since `nobody` is not an engineer whose name the
    // voucher could look up.
    if (fees.remainder) amounts.remainderShare = charge(nobody, *fees.remainder);
}

void AddDutiesAndTotal(DepositAmounts& amounts, const StudyBlock& study) {
    amounts.publicFee = PublicFee(study, amounts);
    // Needs tsmedeKept, so AddTsmedeShares has to come first; OgaLevy in turn needs both stamp
    // duties.
    amounts.stampDuty = StampDuty(amounts.workTee + amounts.tsmedeKept);
    amounts.budgetStampDuty = BudgetStampDuty(study, amounts.taxableBudget);
    amounts.ogaLevy = OgaLevy(amounts.stampDuty, amounts.budgetStampDuty);

    // Left out of the total only; the contribution keeps its amount, and the municipality's
    // voucher prints it.
    const Single municipality = PaysMunicipalityDirectly(study) ? Single() : amounts.municipalityContribution;
    amounts.total = Cents::SumOf({amounts.khContribution, amounts.workTee, municipality, amounts.publicFee,
                                  amounts.stampDuty, amounts.budgetStampDuty, amounts.ogaLevy});
}

}  // namespace

DepositAmounts ComputeDepositAmounts(const StudyBlock& study, int engineerCount) {
    const Single budget = NoteBudget(study);
    DepositAmounts amounts{OwedOnBudget(study, budget)};
    amounts.taxableBudget = amounts.chargedBudget = budget;
    if (study.ownerExemption > wholeBudgetExempt) {
        // taxableBudget stays whole, as the budget stamp duty is taken from it.
        amounts.chargedBudget = LessExempt(budget, study.ownerExemption);
    }
    amounts.ikaAdvance = OwedToIka(study);
    AddTsmedeShares(amounts, study, engineerCount);
    AddDutiesAndTotal(amounts, study);
    return amounts;
}

}  // namespace zu::forms
