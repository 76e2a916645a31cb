/*
 * Works out, one step per function, what is owed on a budget: KH, the municipality's contribution,
 * the two per milles, the public fee, the stamp duties and the levy on them. Nothing is stored:
 * each function reads the study block and returns its figure, and the caller passes it on.
 * AfterShareAndExemption takes the four amounts together, PublicFee reads two of them, and OgaLevy
 * needs both stamp duties first.
 */
#include "core/lib/study/contributions.h"

#include <algorithm>

#include "core/lib/study/currency.h"

namespace zu {
namespace {

// Dividing by 10 gives hundredths, which are rounded and brought back: 1234 at 1.5 per mille is
// 185.1 hundredths, so 1.85.
double PerMilleOf(double amount, double perMille) {
    return RoundToUnit(amount * perMille / 10) / 100;
}

/// In euro, and in drachmae alike: the least that the Technical Chamber takes on a budget that owes it.
constexpr Single workTeeMinimum = 0.07;

/// In euro: so much of the budget of a first building owes the municipality nothing.
constexpr Single municipalityThreshold = 293;

/// Where the municipality takes this share of KH, it collects its contribution itself.
constexpr Single directMunicipalityPercent = 40;

/// The public fee is at most so many euro.
constexpr Single publicFeeCapInEuro = 2.5;

}  // namespace

bool OwesOnBudget(const StudyBlock& study) {
    return study.specialCase != SpecialCase::Survey &&
           study.specialCase != SpecialCase::ModificationSameArea &&
           study.specialCase != SpecialCase::ChangeOfSupervisor;
}

bool PaysFlatKh(const StudyBlock& study) {
    return PaysMunicipalityWithoutThreshold(study) || study.specialCase == SpecialCase::ChangeOfUse;
}

bool PaysMunicipalityWithoutThreshold(const StudyBlock& study) {
    return study.buildingKind != BuildingKind::New || study.otherBuildingOnPlot ||
           study.specialCase == SpecialCase::ModificationMoreArea;
}

Single FlatKh(const StudyBlock& study, Single budget) {
    const Single liable = LessExempt(budget - study.khExemptBudget, study.ownerExemption);
    return liable * flatKhPercent / 100;
}

// Each bracket passed overwrites the one before, so the last one below `liable` counts and the
// table must rise. With both amounts 300 at rate 1, the bracket from 293 gives 1.9 + 7 × 1.5 % =
// 2.005. Up to and including 58.5, KH is 0.
Single KhByBrackets(Single liable, Single charged, Single currencyRate) {
    Single kh;
    for (const auto& [from, base, percent] : khBrackets) {
        if (liable > from * currencyRate) {
            kh = base * currencyRate + (charged - from * currencyRate) * percent / 100;
        }
    }
    return kh;
}

Single WorkTee(const StudyBlock& study, Single taxableBudget) {
    // Where nothing of the budget is left to charge, not even the minimum is owed.
    if (taxableBudget <= study.ownerExemption) return 0;
    // A budget of 200 gives 0.05 and is raised to 0.07; from 280 up the per mille reaches the
    // minimum by itself.
    return std::max<Single>(PerMilleOf(LessExempt(taxableBudget, study.ownerExemption), workTeePerMille),
                            workTeeMinimum);
}

Single WorkTsmede(const StudyBlock& study, Single taxableBudget) {
    return PerMilleOf(LessExempt(taxableBudget, study.ownerExemption), workTsmedePerMille);
}

Single MunicipalityBeforeRounding(const StudyBlock& study, Single taxableBudget) {
    if (!study.municipalityDue) return 0;
    const Unrounded untaxed =
        PaysMunicipalityWithoutThreshold(study) ? 0 : municipalityThreshold * CurrencyRate(study);
    // The threshold comes off before the exemption. A first building of 1000 euro without
    // exemption owes 0.5 % of 707, which is 3.535.
    return LessExempt(taxableBudget - untaxed, study.ownerExemption) * municipalityPercent / 100;
}

BudgetContributions AfterShareAndExemption(const StudyBlock& study, BudgetContributions owed) {
    if (study.ownerExemption == wholeBudgetExempt) return {};
    if (study.khMunicipalityPercent != 0) {
        // The municipality's part is taken while KH is still whole, so these two lines cannot
        // change places. Of a KH of 10 at 40 %, 4 moves over and 6 stays.
        owed.municipalityContribution += PercentOf(owed.khContribution, study.khMunicipalityPercent);
        owed.khContribution = PercentOf(owed.khContribution, 100 - study.khMunicipalityPercent);
    }
    return owed;
}

bool PaysMunicipalityDirectly(const StudyBlock& study) {
    return study.khMunicipalityPercent == directMunicipalityPercent;
}

double PublicFeeCap(const StudyBlock& study) {
    return publicFeeCapInEuro * CurrencyRate(study);
}

Single PublicFee(const StudyBlock& study, const BudgetContributions& owed) {
    const Single municipality = PaysMunicipalityDirectly(study) ? Single() : owed.municipalityContribution;
    // The cap of 2.5 euro is reached when the two amounts come to 500. A contribution that the
    // municipality collects itself does not count towards them.
    return std::min<Single>(PerMilleOf(owed.workTee + municipality, publicFeePerMille), PublicFeeCap(study));
}

Single StampDuty(double teeAndTsmede) {
    return PercentOf(teeAndTsmede, stampDutyPercent);
}

Single BudgetStampDuty(const StudyBlock& study, Single taxableBudget) {
    // A wholly exempt owner must leave before the minimum is applied. A part exemption that covers
    // the whole budget still owes the minimum, unlike in WorkTee.
    if (study.ownerExemption == wholeBudgetExempt) return 0;
    return std::max<Single>(
        PerMilleOf(LessExempt(taxableBudget, study.ownerExemption), budgetStampDutyPerMille),
        study.minimumStampDuty * CurrencyRate(study));
}

Single OgaLevy(Single stampDuty, Single budgetStampDuty) {
    return PercentOf(stampDuty + budgetStampDuty, ogaLevyPercent);
}

}  // namespace zu
