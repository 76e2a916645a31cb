/*
 * Works out what is owed on the budget and on the fees, and adds it up for the taxes sheet.
 * DuesCompute fills one DuesAmounts in steps: the budget contributions, the items on the fees, the
 * duties, then the advance and the totals. Each step reads amounts set by earlier ones, so their
 * order cannot be changed freely. Amounts that do not apply stay at zero and pass through the
 * sums.
 */
#include "dues/dues/dues_amounts.h"

#include <utility>

#include "core/lib/study/currency.h"
#include "core/lib/study/exemptions.h"
#include "core/lib/study/fees.h"
#include "core/lib/study/insurance.h"

namespace zu::dues {
namespace {

// In percent of the fees.
constexpr Single incomeTaxPercent = 10;
constexpr Single topographyIncomeTaxPercent = 4;
constexpr Single teePercent = 2.048;
constexpr Single vatPercent = 18;

/// The public fee, the stamp duty and ΟΓΑ together, in percent of the ΤΣΜΕΔΕ that is set apart.
constexpr Single apartLeviesPercent = 2.9;

Single KhBeforeRounding(const StudyBlock& study, Single taxableBudget) {
    if (!study.khDue) return 0;
    if (PaysFlatKh(study)) return FlatKh(study, taxableBudget);
    // The exempt budget comes off first, and the owner's exemption is then applied to what is
    // left.
    const Single base = LessExempt(taxableBudget - study.khExemptBudget, study.ownerExemption);
    return KhByBrackets(base, base, CurrencyRate(study));
}

BudgetContributions OwedOnBudget(const StudyBlock& study, Single taxableBudget) {
    if (!OwesOnBudget(study)) return {};
    // These two contributions are rounded to cents before the share and the exemption are applied.
    // Rounding afterwards could move the result by a cent.
    const BudgetContributions owed = {
        .khContribution = RoundToCents(KhBeforeRounding(study, taxableBudget)),
        .municipalityContribution = RoundToCents(MunicipalityBeforeRounding(study, taxableBudget)),
        .workTee = WorkTee(study, taxableBudget),
        .workTsmede = WorkTsmede(study, taxableBudget),
    };
    return AfterShareAndExemption(study, owed);
}

void AddItemsOnFees(const StudyBlock& study, DuesAmounts& amounts) {
    const Single studyFees = study.programmingStudyFee + SumOfStudyFees(study) + study.outOfSeatFee;
    const Single topographyFee = study[StudyKind::Topographical].studyFee;
    amounts.studyFeesTotal = studyFees;
    // Topographic fees are taxed at 4 percent and the others at 10. Of 10000 in fees with 2500
    // topographic, that is 750 + 100 = 850. The items below are charged on the full 10000.
    amounts.studyIncomeTax = PercentOf(studyFees - topographyFee, incomeTaxPercent) +
                             PercentOf(topographyFee, topographyIncomeTaxPercent);
    amounts.studyTsmede = PercentOf(studyFees, tsmedePercent);
    amounts.studyTee = PercentOf(studyFees, teePercent);
    amounts.studyVat = PercentOf(studyFees, vatPercent);

    const Single supervisionFees = study.programmingSupervisionFee + SumOfSupervisionFees(study);
    amounts.supervisionFeesTotal = supervisionFees;
    amounts.supervisionIncomeTax = PercentOf(supervisionFees, incomeTaxPercent);
    amounts.supervisionTsmede = PercentOf(supervisionFees, tsmedePercent);
    amounts.supervisionTee = PercentOf(supervisionFees, teePercent);
    amounts.supervisionVat = PercentOf(supervisionFees, vatPercent);

    if (study.tsmedeOnSupervision) return;
    // Moves the amount and leaves zero behind, so the stamp duty and the form totals do not count
    // it. Its own levies are charged at once: 1000 set apart gives 29. This has to happen before
    // AddDuties.
    amounts.apartSupervisionTsmede = std::exchange(amounts.supervisionTsmede, 0);
    amounts.apartLevies = PercentOf(amounts.apartSupervisionTsmede, apartLeviesPercent);
}

void AddDuties(const StudyBlock& study, DuesAmounts& amounts) {
    amounts.publicFee = PublicFee(study, amounts);
    amounts.stampDuty =
        StampDuty(amounts.workTee + amounts.workTsmede + amounts.studyTsmede + amounts.supervisionTsmede);
    amounts.budgetStampDuty = BudgetStampDuty(study, amounts.taxableBudget);
    // Charged on both stamp duties, so it comes after them.
    amounts.ogaLevy = OgaLevy(amounts.stampDuty, amounts.budgetStampDuty);
}

void AddAdvanceAndTotals(const StudyBlock& study, DuesAmounts& amounts) {
    const bool advanceDue = OwesOnBudget(study) && HasInsuredWages(study);
    // Worked out in euro and converted to the study's currency, so that it can be added to the
    // other amounts.
    if (advanceDue) amounts.ikaAdvance = ComputeIkaAdvance(study).amount.convertedAt(CurrencyRate(study));

    amounts.otherFundsTotal =
        amounts.ikaAdvance +
        Cents::SumOf({amounts.studyIncomeTax, amounts.studyVat, amounts.studyTee,
                      amounts.supervisionIncomeTax, amounts.supervisionVat, amounts.supervisionTee});
    // A subtotal for the sheet. Its three parts are also in formFundsTotal, so adding it to
    // fundsTotal would count them twice.
    amounts.tsmedeTotal = Cents::SumOf({amounts.workTsmede, amounts.studyTsmede, amounts.supervisionTsmede});
    amounts.formFundsTotal =
        Cents::SumOf({amounts.khContribution, amounts.workTee, amounts.workTsmede, amounts.studyTsmede,
                      amounts.supervisionTsmede, amounts.municipalityContribution, amounts.publicFee,
                      amounts.stampDuty, amounts.budgetStampDuty, amounts.ogaLevy});

    // The supervision items set apart are in neither of the two totals, so they join here.
    amounts.fundsTotal = amounts.formFundsTotal + amounts.otherFundsTotal +
                         Cents::SumOf({amounts.apartSupervisionTsmede, amounts.apartLevies});
    amounts.fees = PrintedTotalFees(study);
    amounts.totalCost = amounts.fees.total() + amounts.fundsTotal;
}

}  // namespace

bool HasInsuredWages(const StudyBlock& study) {
    // Deductions can cancel the day-wages: 20 additional, 120 deducted and 100 for the work leave
    // 0, and no advance is due.
    return PaysIka(study) && study.additionalDayWages - study.dayWagesDeducted + study.workDayWages != 0;
}

DuesAmounts DuesCompute(const StudyBlock& study) {
    const Single taxableBudget = TaxableBudget(study);
    DuesAmounts amounts{OwedOnBudget(study, taxableBudget), taxableBudget};
    if (study.ownerExemption != wholeBudgetExempt) {
        amounts.ownerExemptPart = ExemptPart(taxableBudget, study.ownerExemption);
    }
    amounts.khExemptPart = ExemptPart(taxableBudget, study.khExemptBudget);
    AddItemsOnFees(study, amounts);
    AddDuties(study, amounts);
    AddAdvanceAndTotals(study, amounts);
    return amounts;
}

}  // namespace zu::dues
