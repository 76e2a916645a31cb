/*
 * Decides which fee categories a kind of study may have, and sets them with the figures that
 * depend on them. SetFeeCategory does not check the category, so callers ask IsCategoryAllowed
 * first.
 */
#include "core/menu/category_rules.h"

#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"

namespace zu::menu {
namespace {

/// The categories of the fees run from 1; those of the static and mechanical studies stop one sooner.
constexpr Single highestCategory = 5;
constexpr Single highestEngineeringCategory = 4;

void FollowArchitecturalCategory(StudyBlock& study, Single category) {
    const bool raised = category > raisedMechanicalAbove;
    // Leaves when the factor already fits, so a move between two high categories does not multiply
    // the fees twice. If the factor were 1.2, a fee of 1000 would become 1200 once and return to
    // 1000 on the way down.
    if (raised == (study.mechanicalFeeFactor == raisedMechanicalFactor)) return;
    study.mechanicalFeeFactor = raised ? raisedMechanicalFactor : Single(1);
    for (const StudyKind kind : allStudyKinds) {
        if (!IsMechanical(kind)) continue;
        Single& fee = study[kind].studyFee;
        fee = RoundToUnit(raised ? fee * raisedMechanicalFactor : fee / raisedMechanicalFactor);
    }
}

}  // namespace

bool IsCategoryAllowed(StudyKind kind, Single category) {
    // Tested before the rule of whole numbers from 1 up, which therefore has no say over the split
    // category.
    if (category == splitStaticCategory) return kind == StudyKind::Static;
    const bool stopsAtFour = kind >= StudyKind::Static && kind <= StudyKind::AirConditioning;
    return IsWhole(category) && category >= 1 &&
           category <= (stopsAtFour ? highestEngineeringCategory : highestCategory);
}

void SetFeeCategory(StudyBlock& study, StudyKind kind, Single category) {
    if (kind == StudyKind::Architectural) {
        FollowArchitecturalCategory(study, category);
        study.programmingCancelled = false;
    }
    ClearKindFees(study[kind]);
    study[kind].feeCategory = category;
    ComputeProgrammingFee(study);
    study.specialFoundation = study[StudyKind::Static].feeCategory == splitStaticCategory;
}

void SetSpecialFoundation(StudyBlock& study, bool special) {
    study.specialFoundation = special;
    // Changes the category without clearing fees; SpecialFoundationScreen clears the static
    // amounts before it calls this.
    study[StudyKind::Static].feeCategory = special ? splitStaticCategory : splitStaticRestCategory;
}

}  // namespace zu::menu
