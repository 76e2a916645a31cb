#include "core/lib/study/budgets.h"

#include <algorithm>

namespace zu {

void DefaultPartialBudgets(StudyBlock& study) {
    if (study.demolition) return;
    const Single whole =
        study.specialCase == SpecialCase::ChangeOfUse ? study.budget : Single(BudgetWithModification(study));
    for (const StudyKind kind : allStudyKinds) {
        if (defaultBudgetShares[kind] != 0) study[kind].kindBudget = whole * defaultBudgetShares[kind];
    }

    // A new roof is static work through and through.
    Single roof;
    for (const SpaceKind kind : specialSpaceKinds) {
        if (SpecialUseOf(study, kind) == SpecialUse::RoofReplacement) roof = study[kind].useBudget;
    }
    study[StudyKind::Static].kindBudget = (whole - roof) * defaultBudgetShares[StudyKind::Static] + roof;

    // Auxiliary spaces and the additional budget are not insulated. A deduction larger than the rest, or a
    // budget cleared while the areas stand, leaves nothing to insulate.
    const Single additional = std::max<Single>(study[SpaceKind::AdditionalBudget].useBudget, 0);
    study[StudyKind::ThermalInsulation].kindBudget =
        std::max(0.0, (whole - study[SpaceKind::Auxiliary].useBudget - additional) *
                          defaultBudgetShares[StudyKind::ThermalInsulation]);
}

}  // namespace zu
