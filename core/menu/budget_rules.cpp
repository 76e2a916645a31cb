/*
 * Clears the budget of a study and the figures that rest on it, to different depths: the areas and
 * day-wages, the fees and partial budgets, or both of these with the special rows and the
 * demolition flag. ClearAreasAndDayWages leaves names and coefficients in place, so ResetBudget
 * removes those of the special rows itself.
 */
#include "core/menu/budget_rules.h"

#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/lib/study/insurance.h"

namespace zu::menu {
namespace {

bool IsTooOldForIka(const StudyBlock& study) {
    return study.specialCase == SpecialCase::LegalisationBefore1955 ||
           (study.specialCase == SpecialCase::Law1337 &&
            study.legalConstructionAge == LegalConstructionAge::OverTenYears);
}

}  // namespace

void ResetBudget(StudyBlock& study) {
    study.budget = study.areaBudget = study.modificationBudget = 0;
    // Comes after the budgets are set to 0, so that the partial budgets start from an empty total.
    DefaultPartialBudgets(study);
    study.oldUseArchitectFee = 0;
    ClearBudgetedFees(study);

    ClearAreasAndDayWages(study);
    for (const SpaceKind kind : specialSpaceKinds) {
        study.spaceUseNames[kind].clear();
        study[kind].useCoefficient = 0;
    }
    // No dwelling has an area any more, and this is the value that SetArea would give the common
    // spaces in that case.
    study[SpaceKind::CommonSpaces].useCoefficient = study.zoneCoefficient;
    study.demolition = false;
    if (IsTooOldForIka(study)) ExemptFromIka(study);

    study.commonSpaceFaces = 1;
    study.singleDwelling = false;
    study.luxuryZonePrice = 0;
    study.analysisGroup = AnalysisGroup::Unset;
}

void ClearAreasAndDayWages(StudyBlock& study) {
    for (SpaceUseRow& space : study.spaceUseTable) space.useArea = space.useBudget = 0;
    study.pilotisArea = study.halfSpaceArea = study.garageArea = study.basementArea = 0;
    study.builtCoverage = study.maxCoverage = study.uncoveredArea = study.openSpaceArea = 0;
    study.workDayWages = study.dayWagesDeducted = study.additionalDayWages = 0;
}

void ClearFeesAfterBudget(StudyBlock& study) {
    ClearBudgetedFees(study);
    DefaultPartialBudgets(study);
    study[StudyKind::Landscaping].kindBudget = 0;
}

}  // namespace zu::menu
