#pragma once

#include <optional>
#include <vector>

#include "core/lib/study/study_block.h"

// What kind of building the areas of a study describe.

namespace zu::cost {

/// The categories of the ministerial decision of 5-12-94. Each has a starting cost of its own.
enum class BuildingCategory {
    Dwellings = 1,
    SingleDwelling,
    OfficesAndShops,
    GaragesAndIndustries,
    FarmsAndWarehouses,
    HotelsAndClinics,
    Schools,
    OtherBuildings,
};

inline constexpr auto allBuildingCategories =
    enumeratorsBetween<BuildingCategory::Dwellings, BuildingCategory::OtherBuildings>;

template <typename Row>
using BuildingCategoryTable = NumberedTable<Row, 8, BuildingCategory>;

/// ΚΕ, the basic cost of construction in euro per m².
using StartingCosts = BuildingCategoryTable<Single>;

/// Nothing for a demolition, or for a name that is not known.
std::optional<BuildingCategory> SpecialUseCategory(SpecialUse use);

/// The special rows that have an area, in order.
std::vector<SpaceKind> SpecialKindsInUse(const StudyBlock& study);

bool HasDwellings(const StudyBlock& study);
/// The dwellings count as one use, the shops and offices as one, and each special building as one.
int CountMainUses(const StudyBlock& study);

/// Like any main use but dwellings, this rules out a single dwelling.
bool HasSeveralDwellingKinds(const StudyBlock& study);

/// Only dwellings, shops, offices and commercial centres cost more in an expensive zone.
bool HasZoneUses(const StudyBlock& study);

/// The first special building decides; without one, the larger of dwellings and shops with offices.
AnalysisGroup AnalysisGroupOf(const StudyBlock& study);

/// Brings the cost choices of an earlier visit into line with what the central menu has changed since.
void ReconcileCostChoices(StudyBlock& study);

}  // namespace zu::cost
