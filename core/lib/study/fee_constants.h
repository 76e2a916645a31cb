#pragma once

#include "core/lib/study/study_block.h"

// The constants of the fee formulas, for the fee table that applies them and the sheet that prints them.

namespace zu {

/// A percentage that falls as the budget grows: `base` + `slope` / ∛(budget / 1000 / λ).
struct FeeCurve {
    Single base;
    Single slope;

    bool operator==(const FeeCurve&) const = default;
};

struct FeeConstants {
    FeeCurve study;
    FeeCurve supervision;
};

/// A category beyond the table of the kind's group takes the nearest that the table has. That of a
/// special foundation gives the constants of its larger part, category 3.
FeeConstants FeeConstantsOf(StudyKind kind, Single feeCategory);

/// A special foundation puts this share of the static budget in category 3, and the rest in category 4.
inline constexpr Single splitStaticShare = 0.75;
inline constexpr Single splitStaticRestCategory = 4;

/// On the study curve of the static study, when it includes the antiseismic check.
inline constexpr Single seismicFactor = 1.8;
inline constexpr Single supervisionFactor = 1.4;
/// Away from the seat, the study fee rises by so many percent.
inline constexpr Single outOfSeatStudySurchargePercent = 5;
inline constexpr Single outOfSeatStudyFactor = 1 + outOfSeatStudySurchargePercent / 100;
/// `mechanicalFeeFactor` while the architectural category is above `raisedMechanicalAbove`.
inline constexpr Single raisedMechanicalFactor = 1.2;
inline constexpr Single raisedMechanicalAbove = 3;
/// In a change of use: the share of the old use's architectural fee, and the factor of the alterations.
inline constexpr Single oldUsePercent = 15;
inline constexpr Single oldUseFactor = oldUsePercent / 100;
inline constexpr Single alterationSurchargePercent = 50;
inline constexpr Single alterationFactor = 1 + alterationSurchargePercent / 100;

/// What is left of the study fee when the building already stands, as in a survey or a legalisation.
/// 1 in every other case, and for every kind but the architectural and the static.
Single ExistingBuildingFactor(SpecialCase specialCase, StudyKind kind);

bool IsLegalisation(SpecialCase specialCase);
/// A building that already stands has no works to supervise or to programme.
bool IsAlreadyBuilt(SpecialCase specialCase);

struct FeePercents {
    Single study;
    Single supervision;
};

/// k, the inverse cube root of a budget in units of `feeBudgetUnit` λ.
inline constexpr Single feeBudgetUnit = 1000;
Single FeeCoefficient(Single budget, Single lambda);
/// The same root in any unit.
Single InverseCubeRoot(double units);

/// The percentages of the alterations of a change of use. The study keeps only those of the main part.
FeePercents AlterationPercents(const StudyBlock& study);

}  // namespace zu
