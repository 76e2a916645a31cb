/*
 * Keeps the coefficients and fees of a study in step with its prices, its reduction and λ.
 */
#include "core/menu/price_rules.h"

#include "core/lib/study/fees.h"
#include "core/lib/study/topography.h"

namespace zu::menu {
namespace {

/// The coefficient of a zone whose price is above so many times TA / C.
struct ZoneStep {
    Single priceRatio;
    Single coefficient;
};

// Must stay in ascending order, as the search stops at the first price not exceeded. With TA 60
// and a divisor of 1 the limits are 72, 96 and 120, so a zone price of 100 gives 1.
constexpr ZoneStep zoneSteps[] = {{1.2, 0.9}, {1.6, 1}, {2, 1.1}};
constexpr Single lowestZoneCoefficient = 0.75;

}  // namespace

void ComputeZoneCoefficient(StudyBlock& study) {
    // An unset divisor counts as 1, which avoids dividing by zero.
    const Single divisor = study.regionalPriceDivisor == 0 ? Single(1) : study.regionalPriceDivisor;
    study.zoneCoefficient = lowestZoneCoefficient;
    for (const auto& [priceRatio, coefficient] : zoneSteps) {
        if (study.zonePrice <= priceRatio * study.regionalPrice / divisor) break;
        study.zoneCoefficient = coefficient;
    }
    KindCoefficients(study);
}

void SwitchReduction(StudyBlock& study) {
    study.reductionApplies = !study.reductionApplies;
    study[SpaceKind::Auxiliary].useCoefficient = AuxiliaryCoefficient(study);
}

void ChangeLambda(StudyBlock& study, Single lambda) {
    SetLambda(study, lambda);
    ClearBudgetedFees(study);
    ClearTopography(study);
    if (study.demolition && study.budget != 0) DemolitionFee(study);
}

}  // namespace zu::menu
