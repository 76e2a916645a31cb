#pragma once

#include <optional>
#include <vector>

#include "core/lib/study/study_block.h"

namespace zu {

// The factors of the conventional value under law 1337/83, which the fines' sheet states beside it.

inline constexpr Single usualQualityFactor = 1.2;
inline constexpr Single luxuriousQualityFactor = 2;
inline constexpr Single oneOtherBuildingFactor = 1.05;
inline constexpr Single severalOtherBuildingsFactor = 1.15;

/// Outside the special contribution, the annual fine is this percent of the adjusted value.
inline constexpr Single annualFinePercent = 10;

/// So many m² of the building, and the multiple of the value per m² that each of them pays.
struct AreaBracket {
    Single area;
    Single rate;
};

/// The fines of an unauthorised building under law 1337/83 and their working, in drachmae whatever the
/// currency of the study.
struct LawFines {
    Single buildingArea;
    /// The conventional value, before and after the factors for completion, quality and other buildings.
    Single buildingValue;
    Single adjustedValue;
    Single valuePerSquareMetre;

    /// A building declared under the law's own provisions pays a special contribution, at half the
    /// rates, in place of the construction fine.
    bool specialContribution = false;
    /// The construction fine or the special contribution, and the rates that give it.
    Single payableFine;
    std::vector<AreaBracket> payableBrackets;
    bool payableAtMinimum = false;

    /// By brackets beside a special contribution; otherwise a tenth of the value, and no brackets.
    Single annualFine;
    std::vector<AreaBracket> annualBrackets;
    bool annualAtMinimum = false;
};

/// Nothing for a study without an area.
std::optional<LawFines> ComputeLawFines(const StudyBlock& study);

}  // namespace zu
