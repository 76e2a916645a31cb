#pragma once

#include <variant>
#include <vector>

#include "dues/cost/building.h"
#include "dues/cost/subworks.h"

namespace zu::cost {

// The coefficients of the forms, which state them in their texts.

/// The size coefficient ΣΜ falls evenly by `sizeScaleFall` over the `sizeScaleSpan` m² after
/// `sizeScaleStart`, and stays at its lowest beyond.
inline constexpr Single sizeScaleStart = 500;
inline constexpr Single sizeScaleSpan = 2000;
inline constexpr Single sizeScaleEnd = sizeScaleStart + sizeScaleSpan;
inline constexpr Single sizeScaleFall = 0.2;
inline constexpr Single lowestSizeCoefficient = 1 - sizeScaleFall;

/// Whether ΣΜ of a building of this size, in m², follows the formula rather than one of its bounds.
inline bool IsOnSizeScale(Single buildingSize) {
    return buildingSize > sizeScaleStart && buildingSize <= sizeScaleEnd;
}

/// ΣΟΨ of a building with three faces on common space, and with more.
inline constexpr Single threeFacesCoefficient = 1.03;
inline constexpr Single moreFacesCoefficient = 1.06;

/// The luxury coefficient ΣΠ of a zone price rises evenly by `zoneLuxuryRise` from the mean zone price to
/// twice that, and stays at its ceiling beyond.
inline constexpr Single zoneLuxuryRise = 0.5;
inline constexpr Single topZoneLuxury = 1 + zoneLuxuryRise;
/// ΣΠ of a single dwelling rises evenly by `singleDwellingLuxuryRise` over the `singleDwellingLuxurySpan`
/// m² after `singleDwellingLuxuryStart`, and stays at its ceiling beyond.
inline constexpr Single singleDwellingLuxuryStart = 200;
inline constexpr Single singleDwellingLuxurySpan = 500;
inline constexpr Single singleDwellingLuxuryEnd = singleDwellingLuxuryStart + singleDwellingLuxurySpan;
inline constexpr Single singleDwellingLuxuryRise = 0.6;
inline constexpr Single topSingleDwellingLuxury = 1 + singleDwellingLuxuryRise;

/// The further ΣΠ of a commercial centre.
inline constexpr Single commercialCentreLuxury = 1.2;

/// The further ΣΜ of a farm building or a warehouse of up to `largestSmallFarmBuilding` m².
inline constexpr Single largestSmallFarmBuilding = 60;
inline constexpr Single smallFarmBuildingFactor = 0.7;

/// What the building as a whole gives to each of its forms.
struct BuildingFigures {
    /// ΜΟ: the main spaces and a share of the auxiliary ones, in m².
    Single buildingSize;
    Single sizeCoefficient = 1;
    /// ΣΟΨ, for the faces on common space.
    Single facesCoefficient = 1;
    Single luxuryCoefficient = 1;
    Single commercialCentreCoefficient = 1;
    /// The cost of a form is a multiple of this.
    Single roundingUnit;
};

/// One part of the building. Its category tells the form that it is printed on.
struct FormFigures {
    BuildingCategory category = BuildingCategory::Dwellings;
    Single startingCost;
    Single mainArea;
    /// All the auxiliary spaces on the first form of a building, and none on the others.
    Single auxiliaryArea;
    Single auxiliaryFactor;
    Single countedAuxiliaryArea;
    Single formArea;
    /// Below 1 for a small farm building or warehouse.
    Single smallBuildingFactor = 1;
    Single formCost;
};

struct CostFigures {
    BuildingFigures building;
    /// In the order in which they are printed.
    std::vector<FormFigures> forms;
    /// ΚΚΟ, the sum of the forms.
    Single minimumCost;
    BySubwork<Single> subworkCost;
};

/// Why a building has no minimum cost.
struct SingleDwellingWithoutArea {};
struct UseWithoutCategory {
    SpaceKind kind;
};

using CostOutcome = std::variant<CostFigures, SingleDwellingWithoutArea, UseWithoutCategory>;

/// The minimum construction cost by the joint ministerial decision of 5-12-94.
CostOutcome ComputeMinimumCost(const StudyBlock& study, const StartingCosts& startingCosts);

}  // namespace zu::cost
