/*
 * Supplies the curves, factors and coefficient k from which fee percentages are made. A kind of
 * study chooses the group of study curves, and the fee category the curve within it; supervision
 * has one group for all kinds. AlterationPercents puts the pieces together for the alterations of
 * a change of use.
 */
#include "core/lib/study/fee_constants.h"

#include <algorithm>
#include <cmath>

namespace zu {
namespace {

/// What is left of the architectural and the static study fee when the building already stands.
constexpr Single existingArchitecturalShare = 0.2625;
constexpr Single existingStaticShare = 0.1875;

// By fee category.
constexpr NumberedTable<FeeCurve, 5> architecturalCurves = {
    {{{0.8, 29}, {1, 36}, {1.8, 48}, {2.4, 43}, {2.9, 63}}}};
constexpr NumberedTable<FeeCurve, 4> staticCurves = {{{{2, 26}, {2.4, 28}, {3, 37}, {3.7, 35}}}};
constexpr NumberedTable<FeeCurve, 4> mechanicalCurves = {{{{1.5, 20}, {2, 35}, {2.3, 45}, {2.5, 45}}}};
constexpr NumberedTable<FeeCurve, 5> supervisionCurves = {
    {{{1.1, 20}, {1.3, 25}, {1.3, 25}, {2, 28}, {1.5, 38}}}};

// The category is clamped to the table, then its fraction is dropped: 3.75 reads curve 3, and a
// static study of category 5 reads curve 4.
FeeCurve CurveAt(const auto& curves, Single feeCategory) {
    return curves[static_cast<int>(std::clamp<double>(feeCategory, 1, curves.size()))];
}

FeeCurve StudyCurve(StudyKind kind, Single feeCategory) {
    if (kind == StudyKind::Static) return CurveAt(staticCurves, feeCategory);
    if (IsMechanical(kind)) return CurveAt(mechanicalCurves, feeCategory);
    return CurveAt(architecturalCurves, feeCategory);
}

}  // namespace

FeeConstants FeeConstantsOf(StudyKind kind, Single feeCategory) {
    // Each table clamps for itself, so a static study of category 5 pairs study curve 4 with
    // supervision curve 5.
    return {StudyCurve(kind, feeCategory), CurveAt(supervisionCurves, feeCategory)};
}

Single ExistingBuildingFactor(SpecialCase specialCase, StudyKind kind) {
    // A change of use keeps the full fee here, although IsAlreadyBuilt counts it as standing.
    if (specialCase != SpecialCase::Survey && !IsLegalisation(specialCase)) return 1;
    switch (kind) {
    case StudyKind::Architectural: return existingArchitecturalShare;
    case StudyKind::Static: return existingStaticShare;
    default: return 1;
    }
}

bool IsLegalisation(SpecialCase specialCase) {
    return specialCase == SpecialCase::LegalisationBefore1955 || specialCase == SpecialCase::Law1337 ||
           specialCase == SpecialCase::Decree267;
}

bool IsAlreadyBuilt(SpecialCase specialCase) {
    return specialCase == SpecialCase::Survey || specialCase == SpecialCase::ChangeOfUse ||
           IsLegalisation(specialCase);
}

Single FeeCoefficient(Single budget, Single lambda) {
    // Without a budget or a λ the root would divide by zero or have no real value, so a fixed k
    // stands in. Otherwise 8000 at λ 1 is 8 units, and k is 0.5.
    if (budget <= 0 || lambda <= 0) return 1000;
    return InverseCubeRoot(budget / (feeBudgetUnit * lambda));
}

Single InverseCubeRoot(double units) {
    // The third is held as a Single before it is widened for pow; a cube root in double could
    // differ in the last digits.
    constexpr Single oneThird = 1.0 / 3;
    return 1 / std::pow(units, static_cast<double>(oneThird));
}

FeePercents AlterationPercents(const StudyBlock& study) {
    const auto constants =
        FeeConstantsOf(StudyKind::Architectural, study[StudyKind::Architectural].feeCategory);
    const Single k = FeeCoefficient(study.modificationBudget, study.lambda);
    const auto percent = [&](FeeCurve curve) {
        // With k 0.5 and category 3, the study gets (48 × 0.5 + 1.8) × 1.5 = 38.7 % and the
        // supervision (25 × 0.5 + 1.3) × 1.5 = 20.7 %.
        return PercentOf(curve.slope * k + curve.base, 100 * alterationFactor);
    };
    return {percent(constants.study), percent(constants.supervision)};
}

}  // namespace zu
