/*
 * Moves a study from one kind of work or special case to another and resets what the earlier
 * choice left behind, such as fees, coefficients or the modification budget. The settings passed
 * in supply the coefficients that are brought back. A change of use goes through the general case
 * change, and a modification whose budget is 0 falls back to no special case.
 */
#include "core/menu/work_rules.h"

#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/lib/study/insurance.h"
#include "core/menu/budget_rules.h"

namespace zu::menu {
namespace {

void ChangeCase(StudyBlock& study, SpecialCase specialCase) {
    // The old case must still be in place for this test. Choosing the same case again keeps the
    // fees.
    if (specialCase != study.specialCase) ClearBudgetedFees(study);
    study.specialCase = specialCase;
}

}  // namespace

void NextBuildingKind(StudyBlock& study, const Settings& kept) {
    ClearBudgetedFees(study);
    if (study.buildingKind == BuildingKind::Alterations) return SetBuildingKind(study, BuildingKind::New);

    LoadIkaCoefficients(study, kept);
    SetBuildingKind(
        study, study.buildingKind == BuildingKind::New ? BuildingKind::Addition : BuildingKind::Alterations);
    // A change of supervisor outlives the new building kind.
    if (study.specialCase == SpecialCase::ChangeOfSupervisor) return;
    study.specialCase = SpecialCase::None;
    study.modificationBudget = 0;
}

void SetSpecialCase(StudyBlock& study, SpecialCase specialCase, const Settings& kept) {
    ChangeCase(study, specialCase);
    if (specialCase != SpecialCase::ChangeOfUse) study.modificationBudget = 0;
    if (specialCase == SpecialCase::Law1337) return;

    ClearLegalParameters(study);
    LoadIkaCoefficients(study, kept);
    // The exemption has to follow the loading, which would otherwise bring the coefficients back.
    if (specialCase == SpecialCase::LegalisationBefore1955) ExemptFromIka(study);
    if (specialCase != SpecialCase::ChangeOfSupervisor && specialCase != SpecialCase::None) {
        SetBuildingKind(study, BuildingKind::New);
    }
}

void SetModificationBudget(StudyBlock& study, Single modificationBudget) {
    study.modificationBudget = modificationBudget;
    if (modificationBudget == 0) ChangeCase(study, SpecialCase::None);
    DefaultPartialBudgets(study);
}

void ApplyChangeOfUse(StudyBlock& study, const Settings& kept) {
    study.zonePrice = 0;
    study.reductionApplies = false;
    SetSpecialCase(study, SpecialCase::ChangeOfUse, kept);
    ClearFeesAfterBudget(study);
}

}  // namespace zu::menu
