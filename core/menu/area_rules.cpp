/*
 * Prices areas and turns the priced rows into the budget of the study. SetArea stores an area,
 * prices its row and, after a dwelling, the common spaces as well. Choosing or clearing a special
 * building also keeps the demolition flag in step with the rows. HasFiguresInRange judges the rows
 * after a change, and AdoptAreaBudget comes last: it carries their sum into the study and clears
 * what rested on the old one.
 */
#include "core/menu/area_rules.h"

#include <algorithm>
#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/lib/study/insurance.h"
#include "core/menu/budget_rules.h"

namespace zu::menu {
namespace {

constexpr Single demolitionCoefficient = 0.1;
/// The areas of the screen, in "########.##": the largest single that eight digits show.
constexpr NumberRange areaRange{.least = 0, .most = 99'999'992};

/// Sets the budget of a kind of space, and of the auxiliary spaces also the K that it is priced with.
void Price(StudyBlock& study, SpaceKind kind) {
    SpaceUseRow& space = study[kind];
    // Worked out again at each pricing, and before the product below, which uses it.
    if (kind == SpaceKind::Auxiliary) space.useCoefficient = AuxiliaryCoefficient(study);
    // Kinds after Auxiliary keep the full price. With a reduction coefficient of 0.60, an area of
    // 100, a starting price of 50 and a K of 1 give 3000 here instead of 5000.
    if (study.reductionApplies && kind <= SpaceKind::Auxiliary) {
        // Kz itself for the small dwellings, half of it for the auxiliary spaces.
        space.useBudget =
            RoundToUnit(space.useArea * study.startingPrice * reductionCoefficient * space.useCoefficient);
    } else {
        space.useBudget = RoundToUnit(space.useCoefficient * space.useArea * study.startingPrice);
    }
}

// An empty optional compares below any value, so the first dwelling with an area replaces it.
// Coefficients of 0.9 and 1.2 give 1.2; when no dwelling has an area, the zone coefficient is
// used.
Single CommonSpacesCoefficient(const StudyBlock& study) {
    std::optional<Single> dearest;
    for (const SpaceKind kind : dwellingKinds) {
        if (study[kind].useArea != 0) dearest = std::max(dearest, std::optional(study[kind].useCoefficient));
    }
    return dearest.value_or(study.zoneCoefficient);
}

// Clears areas and budgets but not the names and coefficients of the rows; ChooseSpecialBuilding
// writes those of the chosen row afterwards.
void BecomeDemolition(StudyBlock& study) {
    study.demolition = true;
    study.specialCase = SpecialCase::None;
    study.outOfSeatFee = 0;
    study.programmingCancelled = false;
    ClearAreasAndDayWages(study);
    for (StudyKindRow& row : study.studyKindTable) ClearKindFees(row);
}

void DropUnfoundedWageReductions(StudyBlock& study) {
    if (!MaySubtractFifth(study)) study.subtractFifth = false;
    if (!MayHaveHousedFinishes(study)) study.housedTradesFinishes = false;
}

}  // namespace

void SetArea(StudyBlock& study, SpaceKind kind, Single area) {
    study[kind].useArea = area;
    Price(study, kind);
    // A new dwelling area can change which dwelling is the dearest, so the common spaces are
    // priced again although their own area is the same. While the reduction applies, their
    // coefficient is left alone.
    if (kind <= dwellingKinds.back() && !study.reductionApplies) {
        study[SpaceKind::CommonSpaces].useCoefficient = CommonSpacesCoefficient(study);
        Price(study, SpaceKind::CommonSpaces);
    }
}

void SumAuxiliaryAreas(StudyBlock& study) {
    SetArea(study, SpaceKind::Auxiliary,
            study.basementArea + study.pilotisArea + study.halfSpaceArea + study.garageArea);
}

void ChooseSpecialBuilding(StudyBlock& study, SpaceKind kind, int entry) {
    const TextView listed = specialBuildingNames[entry];
    if (SpecialUseNamed(listed) == SpecialUse::Demolition) {
        BecomeDemolition(study);
    } else if (SpecialUseOf(study, kind) == SpecialUse::Demolition) {
        // The old use of the row is looked up while the row still holds its old name and
        // coefficient, so this has to stay above the two assignments below.
        study.demolition = false;
    }
    study.spaceUseNames[kind] = Left(listed, specialNameLength);
    // An entry is one text: the name fills the first specialNameLength characters and the
    // coefficient follows. If that length were 20, the number would be read from index 20 on.
    study[kind].useCoefficient = NumericValue(listed.substr(specialNameLength));
}

void ClearSpecialBuilding(StudyBlock& study, SpaceKind kind) {
    if (SpecialUseOf(study, kind) == SpecialUse::Demolition) {
        study.demolition = false;
        study.workDayWages = 0;
    }
    study.spaceUseNames[kind].clear();
    study[kind] = {};
}

// A row that already has the demolition coefficient does not stand in the way, so a demolition can
// be chosen again over an earlier one.
bool CanBecomeDemolition(const StudyBlock& study) {
    return std::ranges::all_of(study.spaceUseTable, [](const SpaceUseRow& space) {
        return space.useBudget == 0 || space.useCoefficient == demolitionCoefficient;
    });
}

bool HasOnlyAuxiliarySpaces(const StudyBlock& study) {
    return study[SpaceKind::Auxiliary].useArea != 0 && CountWithArea(study, mainSpaceKinds) == 0;
}

bool HasFiguresInRange(const StudyBlock& study) {
    return notNegative.holds(BudgetOf(study, allSpaceKinds)) &&
           std::ranges::all_of(study.spaceUseTable, [](const SpaceUseRow& space) {
               return areaRange.holds(space.useArea) && NumberRange().holds(space.useBudget);
           });
}

void AdoptAreaBudget(StudyBlock& study) {
    if (BudgetOf(study, measuredSpaceKinds) != 0) DropUnfoundedWageReductions(study);
    study.areaBudget = BudgetOf(study, allSpaceKinds);
    // An unchanged sum keeps fees and partial budgets: going from 5000 to 5000 clears nothing,
    // while 6000 clears the fees and is shared out again. The sharing comes after the loop, which
    // would otherwise set the new shares to 0.
    if (study.areaBudget != study.budget) {
        study.budget = study.areaBudget;
        study.openSpaceArea = 0;
        ClearBudgetedFees(study);
        for (const StudyKind kind : budgetedStudyKinds) {
            ClearKindFees(study[kind]);
            study[kind].kindBudget = 0;
        }
        DefaultPartialBudgets(study);
    }
    // Runs even when the sum is unchanged, and after the sharing, so that the architectural study
    // ends up with the whole budget of the demolition.
    if (study.demolition && study.budget != 0) {
        study[StudyKind::Architectural].kindBudget = study.budget;
        DemolitionFee(study);
    }
}

}  // namespace zu::menu
