/*
 * Computes the fines of law 1337/83 in drachmae. The study gives an area and a conventional value,
 * from which comes an adjusted value per m². The area is then cut into brackets, each with its own
 * rate, and their weighted sum times that value is the fine. Both fines are raised to a minimum,
 * and a flag records when the minimum is what is paid.
 */
#include "dues/lib/law_fines.h"

#include <algorithm>
#include <array>
#include <limits>

#include "core/lib/study/currency.h"
#include "core/lib/study/legal_parameters.h"

namespace zu {
namespace {

/// Where each bracket of the area ends, in m².
constexpr std::array<double, 5> bracketLimits = {50, 100, 150, 500, std::numeric_limits<double>::infinity()};

using BracketRates = std::array<Single, bracketLimits.size()>;

struct UseRates {
    BracketRates construction;
    BracketRates annual;
};

// One row for each use category, with one rate for each of the bracketLimits.
constexpr NumberedTable<UseRates, 3, LegalUseCategory> useRates = {{{
    {{0.2, 0.3, 0.5, 1, 1}, {0.03, 0.05, 0.08, 0.15, 0.15}},
    {{0.4, 0.6, 1.2, 2, 3.6}, {0.06, 0.1, 0.2, 0.3, 0.55}},
    {{0.8, 1.2, 2, 3, 4.4}, {0.1, 0.2, 0.3, 0.45, 0.65}},
}}};

/// The special contribution is this share of the construction fine.
constexpr Single specialContributionShare = 0.5;

/// In drachmae, like every amount of the law.
constexpr Single minimumConstructionFine = 20000;
// The lower minimum goes with the special contribution, the higher with the tenth of the value.
constexpr Single minimumAnnualFineByBrackets = 1000;
constexpr Single minimumAnnualFineByValue = 10000;

// An unset category has no row. Its zero rates make any fine by brackets 0, which the minimum then
// replaces.
UseRates RatesOf(LegalUseCategory category) {
    return category == LegalUseCategory::Unset ? UseRates{} : useRates[category];
}

Single BuildingValue(const StudyBlock& study) {
    if (IsValuedByVolume(study)) return study.legalVolumetricBudget;
    const Single budget = BudgetOf(study, measuredSpaceKinds);
    // A budget in euro is converted, since the rates and minimums apply to drachmae.
    return RoundToUnit(IsDrachmaStudy(study) ? double{budget} : budget * drachmaeToTheEuro);
}

Single ValuePerSquareMetre(const StudyBlock& study, Single buildingValue, Single buildingArea) {
    // The area must not be 0, and the 100 turns the completion percentage into a share. A value of
    // 10000000 for 100 m² at 80% gives 80000 per m², and usual quality raises it to 96000.
    Single value = buildingValue / (100 * buildingArea) * study.legalCompletion;
    if (study.legalQuality == LegalQuality::Usual) value *= usualQualityFactor;
    if (study.legalQuality == LegalQuality::Luxurious) value *= luxuriousQualityFactor;
    if (study.legalOtherBuildings == LegalOtherBuildings::One) value *= oneOtherBuildingFactor;
    if (study.legalOtherBuildings == LegalOtherBuildings::Several) value *= severalOtherBuildingsFactor;
    return RoundToCents(value);
}

std::vector<AreaBracket> Brackets(double area, const BracketRates& rates) {
    std::vector<AreaBracket> brackets;
    double start = 0;
    for (const double limit : bracketLimits) {
        // The size before the push is the index of the current bracket. An area of 120 m² gives
        // 50, 50 and 20.
        brackets.push_back({std::min(area, limit) - start, rates[brackets.size()]});
        // An area right on a limit ends there, without an empty bracket after it. The infinite
        // last limit ends the loop for any larger area.
        if (area <= limit) break;
        start = limit;
    }
    return brackets;
}

Single FineOf(const std::vector<AreaBracket>& brackets, Single valuePerSquareMetre) {
    Unrounded sum = 0;
    for (const auto& [area, rate] : brackets) sum += area * rate;
    return RoundToUnit(sum * valuePerSquareMetre);
}

void SetPayableFine(LawFines& fines, const BracketRates& rates) {
    fines.payableBrackets = Brackets(fines.buildingArea, rates);
    // The minimum applies to the full fine, before any halving, so the least special contribution
    // is 10000.
    const Single legalFine =
        std::max(FineOf(fines.payableBrackets, fines.valuePerSquareMetre), minimumConstructionFine);
    const Single fineFactor = fines.specialContribution ? specialContributionShare : Single(1);
    // Halved only after the fine is computed, as the share would otherwise count twice. These
    // rates are for the sheet.
    for (AreaBracket& bracket : fines.payableBrackets) bracket.rate *= fineFactor;
    fines.payableFine = RoundToUnit(legalFine * fineFactor);
    fines.payableAtMinimum = legalFine == minimumConstructionFine;
}

void SetAnnualFine(LawFines& fines, const BracketRates& rates) {
    if (fines.specialContribution) {
        fines.annualBrackets = Brackets(fines.buildingArea, rates);
        fines.annualFine = FineOf(fines.annualBrackets, fines.valuePerSquareMetre);
    } else {
        constexpr Single annualFineShare = annualFinePercent / 100;
        fines.annualFine = RoundToUnit(annualFineShare * fines.valuePerSquareMetre * fines.buildingArea);
    }
    const Single minimum = fines.specialContribution ? minimumAnnualFineByBrackets : minimumAnnualFineByValue;
    fines.annualFine = std::max(fines.annualFine, minimum);
    fines.annualAtMinimum = fines.annualFine == minimum;
}

}  // namespace

std::optional<LawFines> ComputeLawFines(const StudyBlock& study) {
    LawFines fines;
    fines.buildingArea = AreaOf(study, measuredSpaceKinds);
    // Also keeps the division by the area below from meeting 0.
    if (fines.buildingArea == 0) return std::nullopt;
    fines.buildingValue = BuildingValue(study);
    fines.valuePerSquareMetre = ValuePerSquareMetre(study, fines.buildingValue, fines.buildingArea);
    fines.adjustedValue = RoundToUnit(fines.valuePerSquareMetre * fines.buildingArea);
    fines.specialContribution = study.legalDeclarationTime == LegalDeclarationTime::UnderTheLaw;

    const UseRates rates = RatesOf(study.legalUseCategory);
    // Both steps read the area, the value per m² and the contribution flag, which must be set by
    // now.
    SetPayableFine(fines, rates.construction);
    SetAnnualFine(fines, rates.annual);
    return fines;
}

}  // namespace zu
