/*
 * Derives from the areas of a study what kind of building it is, for the screens and the
 * calculation of cost. A kind of space counts as used when its area is not 0. The special rows
 * name their use, which SpecialUseCategory turns into a cost category and GroupOfCategory into an
 * analysis group. ReconcileCostChoices alone changes the study; the other functions only read it.
 */
#include "dues/cost/building.h"

#include <algorithm>
#include <iterator>

namespace zu::cost {
namespace {

// Metal construction matters only for the two hall categories. Hotels, schools and other buildings
// share the default group.
AnalysisGroup GroupOfCategory(BuildingCategory category, bool metalConstruction) {
    switch (category) {
    case BuildingCategory::Dwellings:
    case BuildingCategory::SingleDwelling: return AnalysisGroup::Dwellings;
    case BuildingCategory::OfficesAndShops: return AnalysisGroup::OfficesAndShops;
    case BuildingCategory::GaragesAndIndustries:
    case BuildingCategory::FarmsAndWarehouses:
        return metalConstruction ? AnalysisGroup::SteelHalls : AnalysisGroup::ConcreteHalls;
    default: return AnalysisGroup::OtherBuildings;
    }
}

}  // namespace

std::optional<BuildingCategory> SpecialUseCategory(SpecialUse use) {
    switch (use) {
    case SpecialUse::CommercialCentre: return BuildingCategory::OfficesAndShops;
    case SpecialUse::ClosedGarage:
    case SpecialUse::Industry:
    case SpecialUse::Bakery:
    case SpecialUse::CarWorkshop:
    case SpecialUse::PetrolStation: return BuildingCategory::GaragesAndIndustries;
    case SpecialUse::Livestock:
    case SpecialUse::RoofReplacement:
    case SpecialUse::FarmStore:
    case SpecialUse::Shed:
    case SpecialUse::Warehouse: return BuildingCategory::FarmsAndWarehouses;
    case SpecialUse::Hotel:
    case SpecialUse::Hospital:
    case SpecialUse::FurnishedFlats:
    case SpecialUse::GuestHouse:
    case SpecialUse::Motel: return BuildingCategory::HotelsAndClinics;
    case SpecialUse::School: return BuildingCategory::Schools;
    case SpecialUse::Theatre:
    case SpecialUse::BroadcastingOrGym:
    case SpecialUse::Entertainment:
    case SpecialUse::PublicBuilding: return BuildingCategory::OtherBuildings;
    // These two leave the switch for the empty result, so callers must test it before they use a
    // category.
    case SpecialUse::Demolition:
    case SpecialUse::None: break;
    }
    return std::nullopt;
}

std::vector<SpaceKind> SpecialKindsInUse(const StudyBlock& study) {
    std::vector<SpaceKind> kinds;
    std::ranges::copy_if(specialSpaceKinds, std::back_inserter(kinds),
                         [&](SpaceKind kind) { return study[kind].useArea != 0; });
    return kinds;
}

bool HasDwellings(const StudyBlock& study) {
    return CountWithArea(study, residentialKinds) > 0;
}

int CountMainUses(const StudyBlock& study) {
    // Each bool adds 0 or 1. Two kinds of dwelling, a shop and two special rows give 1 + 1 + 2 =
    // 4.
    return HasDwellings(study) + HasShopsOrOffices(study) + CountWithArea(study, specialSpaceKinds);
}

bool HasSeveralDwellingKinds(const StudyBlock& study) {
    return CountWithArea(study, dwellingKinds) > 1;
}

bool HasZoneUses(const StudyBlock& study) {
    return HasDwellings(study) || HasShopsOrOffices(study) ||
           std::ranges::any_of(SpecialKindsInUse(study), [&](SpaceKind kind) {
               return SpecialUseOf(study, kind) == SpecialUse::CommercialCentre;
           });
}

AnalysisGroup AnalysisGroupOf(const StudyBlock& study) {
    if (study.singleDwelling) return AnalysisGroup::Dwellings;
    for (const SpaceKind kind : SpecialKindsInUse(study)) {
        // A special use without a category is passed over, and the next row in use may decide
        // instead.
        if (const auto category = SpecialUseCategory(SpecialUseOf(study, kind))) {
            return GroupOfCategory(*category, study.metalConstruction);
        }
    }
    const Single shopsAndOffices = AreaOf(study, shopAndOfficeKinds);
    const Single dwellings = AreaOf(study, residentialKinds);
    // Equal areas, also when both are 0, give the dwellings.
    return shopsAndOffices > dwellings ? AnalysisGroup::OfficesAndShops : AnalysisGroup::Dwellings;
}

void ReconcileCostChoices(StudyBlock& study) {
    // A single dwelling cannot stand beside another main use or a second kind of dwelling, so the
    // choice is dropped once the areas contradict it.
    if (HasNonDwellingMainUse(study) || HasSeveralDwellingKinds(study)) study.singleDwelling = false;
    // A zone price of 0 leaves the luxury price of the earlier visit as it was.
    if (study.zonePrice != 0) study.luxuryZonePrice = study.zonePrice;
}

}  // namespace zu::cost
