#pragma once

#include <variant>
#include <vector>

#include "dues/cost/building.h"
#include "dues/cost/subworks.h"

namespace zu::cost {

/// The size coefficient ΣΜ falls evenly between these two sizes, in m².
inline constexpr Single sizeScaleStart = 500;
inline constexpr Single sizeScaleEnd = 2500;

/// The ceilings of the luxury coefficient ΣΠ.
inline constexpr Single topZoneLuxury = 1.5;
inline constexpr Single topSingleDwellingLuxury = 1.6;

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
