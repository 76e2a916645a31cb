/*
 * Works out the insurance day-wages of a study from its areas. FillAreas puts the main spaces into
 * a table by IKA category and then spreads the auxiliary areas over the categories found;
 * CountDayWages multiplies each area by its rate and adds up. The main areas must come first,
 * since they set the proportions for the rest. The table and the total both live in the study, so
 * each run replaces the results of the last one.
 */
#include "core/wages/day_wages.h"

#include <algorithm>
#include <optional>
#include <span>

#include "core/lib/study/day_wage_rates.h"
#include "core/lib/study/insurance.h"

namespace zu::wages {
namespace {

using Table = IkaCategoryTable<DayWageRow>;
using Categories = std::span<const IkaCategory>;

/// Every category but roof replacement and demolition, which have main spaces only.
constexpr auto buildings = enumeratorsBetween<IkaCategory::Dwellings, IkaCategory::FarmBuildings>;
// These ranges follow the order of the enumerators in IkaCategory. Moving an enumerator there
// changes which categories receive a share of half-basements or uncovered space.
constexpr auto withHalfBasement = enumeratorsBetween<IkaCategory::Dwellings, IkaCategory::HotelsAndHospitals>;
constexpr auto withUncoveredSpace = enumeratorsBetween<IkaCategory::Dwellings, IkaCategory::CarParks>;

bool Includes(Categories categories, IkaCategory category) {
    return std::ranges::find(categories, category) != categories.end();
}

std::optional<IkaCategory> CategoryOf(const StudyBlock& study, SpaceKind kind) {
    // The housed-trades category applies to shops, offices and a commercial centre. Theatres,
    // schools and the like below stay in the ordinary one, whatever the flag says.
    const IkaCategory shops = study.housedTradesFinishes ? IkaCategory::OfficesAndShopsByHousedTrades
                                                         : IkaCategory::OfficesAndShops;
    // The comparisons rely on the order of SpaceKind: kinds up to CommonSpaces are dwellings,
    // those after them up to Offices are shops, and the rest depend on their special use.
    if (kind <= SpaceKind::CommonSpaces) return IkaCategory::Dwellings;
    if (kind <= SpaceKind::Offices) return shops;

    using enum SpecialUse;
    switch (SpecialUseOf(study, kind)) {
    case CommercialCentre: return shops;
    case Theatre:
    case School:
    case BroadcastingOrGym:
    case Entertainment:
    case PublicBuilding:
    case Bakery: return IkaCategory::OfficesAndShops;
    case Hotel:
    case Hospital:
    case FurnishedFlats:
    case GuestHouse:
    case Motel: return IkaCategory::HotelsAndHospitals;
    case Industry:
    case CarWorkshop:
    case Shed:
    case Warehouse: return IkaCategory::Industries;
    case PetrolStation: return IkaCategory::PetrolStations;
    case ClosedGarage: return IkaCategory::CarParks;
    case Livestock:
    case FarmStore: return IkaCategory::FarmBuildings;
    case RoofReplacement: return IkaCategory::RoofReplacement;
    case Demolition: return IkaCategory::Demolition;
    case None: break;
    }
    // A kind without a special use has no category, and FillAreas passes it over.
    return std::nullopt;
}

Single MainArea(const Table& table, Categories categories) {
    Single sum;
    for (const IkaCategory category : categories) sum += table[category].areas[SpaceClass::Main];
    return sum;
}

/// One of the categories must have main spaces.
BySpaceClass& FirstWithMainSpaces(Table& table, Categories categories) {
    const auto hasMainSpaces = [&](IkaCategory category) {
        return table[category].areas[SpaceClass::Main] != 0;
    };
    return table[*std::ranges::find_if(categories, hasMainSpaces)].areas;
}

/// Shares an area out in whole m², in proportion to the main spaces. What the rounding leaves over goes
/// to the first category that has any.
void ShareOut(Table& table, Categories categories, SpaceClass spaceClass, Single area) {
    const Single mainArea = MainArea(table, categories);
    // Without main spaces there is no proportion. Returning here avoids a division by zero and
    // keeps FirstWithMainSpaces from looking for a category that isn't there.
    if (mainArea == 0) return;
    Unrounded shared = 0;
    for (const IkaCategory category : categories) {
        BySpaceClass& areas = table[category].areas;
        // Three categories with 100 m² of main space each and a basement of 100 m² get 33 each.
        // The remainder of 1 goes to the first, which ends with 34, so the total is kept.
        areas[spaceClass] = RoundToUnit(areas[SpaceClass::Main] * area / mainArea);
        shared += areas[spaceClass];
    }
    const Single remainder = area - shared;
    // Uncovered space keeps the fraction of its remainder. With 100.4 m² over three equal
    // categories, the first gets 33 + 1.4; for any other class it would get 33 + 1.
    FirstWithMainSpaces(table, categories)[spaceClass] +=
        spaceClass == SpaceClass::Uncovered ? double{remainder} : RoundToUnit(remainder);
}

/// A pilotis or a half-basement counts as main space where no category has a rate for it.
void ShareAuxiliaryAreas(StudyBlock& study) {
    Table& table = study.dayWageTable;
    BySpaceClass& first = FirstWithMainSpaces(table, buildings);
    // Dwellings open the list of buildings, so when they have main spaces the first row is theirs
    // and the pilotis goes into its own column.
    const bool hasDwellings = table[IkaCategory::Dwellings].areas[SpaceClass::Main] != 0;
    // Without dwellings the pilotis enlarges a main area before anything is shared out: offices of
    // 200 m² with a pilotis of 80 weigh as 280 in the shares below.
    first[hasDwellings ? SpaceClass::Pilotis : SpaceClass::Main] += RoundToUnit(study.pilotisArea);

    ShareOut(table, buildings, SpaceClass::Basement, study.basementArea);
    ShareOut(table, buildings, SpaceClass::Garage, study.garageArea);
    if (MainArea(table, withHalfBasement) != 0) {
        ShareOut(table, withHalfBasement, SpaceClass::HalfBasement, study.halfSpaceArea);
    } else {
        // This comes after the basement and garage, so it doesn't alter their shares, but it does
        // count in the share of uncovered space that follows.
        first[SpaceClass::Main] += RoundToUnit(study.halfSpaceArea);
    }
    // Uncovered space counts only up to the built coverage: 150 m² with a coverage of 120 enters
    // as 120.
    ShareOut(table, withUncoveredSpace, SpaceClass::Uncovered,
             std::min(study.uncoveredArea, study.builtCoverage));
}

/// A building of auxiliary spaces alone tells its category by a token main area, which rounds to 0.
void GiveAuxiliaryAreasTo(StudyBlock& study, IkaCategory category) {
    // The areas go whole to one row. ShareOut couldn't place them, as the main areas of all
    // buildings are 0 in the table here.
    BySpaceClass& areas = study.dayWageTable[category].areas;
    if (category == IkaCategory::Dwellings) areas[SpaceClass::Pilotis] = RoundToUnit(study.pilotisArea);
    areas[SpaceClass::Basement] = RoundToUnit(study.basementArea);
    areas[SpaceClass::Garage] = RoundToUnit(study.garageArea);
    if (Includes(withHalfBasement, category)) {
        areas[SpaceClass::HalfBasement] = RoundToUnit(study.halfSpaceArea);
    }
}

bool HasAuxiliaryAreas(const StudyBlock& study) {
    const Unrounded covered = study.pilotisArea + study.basementArea + study.garageArea + study.halfSpaceArea;
    return covered + study.uncoveredArea + study.builtCoverage != 0;
}

/// Returns false when auxiliary areas have found no category.
bool FillAreas(StudyBlock& study) {
    // The areas are added up below, so a table left from an earlier run would be counted twice.
    study.dayWageTable = {};
    std::optional<IkaCategory> lastCategory;
    for (const SpaceKind kind : mainSpaceKinds) {
        const auto category = CategoryOf(study, kind);
        // Kinds with no area are skipped, so they can't become the last category, which may have
        // to take all the auxiliary areas.
        if (!category || study[kind].useArea == 0) continue;
        study.dayWageTable[*category].areas[SpaceClass::Main] += RoundToUnit(study[kind].useArea);
        // Remembered from the area before rounding: 0.3 m² adds 0 to the table but still names the
        // category. If several kinds have an area, the last one decides.
        lastCategory = category;
    }

    if (MainArea(study.dayWageTable, buildings) != 0) {
        ShareAuxiliaryAreas(study);
    } else if (lastCategory && Includes(buildings, *lastCategory)) {
        GiveAuxiliaryAreasTo(study, *lastCategory);
    } else {
        // Reached when there are no main spaces at all, or only roof replacement or demolition.
        // That is in order as long as there is nothing auxiliary to place.
        return !HasAuxiliaryAreas(study);
    }
    return true;
}

void CountDayWages(StudyBlock& study) {
    study.workDayWages = 0;
    for (const IkaCategory category : allIkaCategories) {
        DayWageRow& row = study.dayWageTable[category];
        const BySpaceClass& rates = DayWageRates(study, category);
        Single sum;
        for (const SpaceClass spaceClass : allSpaceClasses) sum += row.areas[spaceClass] * rates[spaceClass];
        // Rounded per category, so the total is the sum of the rows as stored: two rows of 10.4
        // give 10 + 10 = 20, not 21.
        row.dayWages = RoundToUnit(sum);
        study.workDayWages += row.dayWages;
    }
}

}  // namespace

DayWageWarnings ComputeDayWages(StudyBlock& study) {
    if (!PaysIka(study)) {
        study.workDayWages = 0;
        return {};
    }
    // Returning before FillAreas matters: the steps below would clear the table and replace the
    // typed number in workDayWages.
    if (study.areaBudget == 0) return {};
    const bool allAreasPlaced = FillAreas(study);
    CountDayWages(study);
    // CountedDayWages is asked last, once the new total is in the study. A count of exactly 0 also
    // sets the warning, and both warnings may be set together.
    return {.auxiliaryAreasLeftOut = !allAreasPlaced, .countNotPositive = CountedDayWages(study) <= 0};
}

}  // namespace zu::wages
