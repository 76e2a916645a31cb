/*
 * Works out the fines of P.D. 267/1998 from the areas of a study. The areas are first gathered by
 * fine class; each class with an area then adds its value and its fine to running sums. Everything
 * is reckoned in drachmae, minimums included, and turned into whole euro only at the end.
 */
#include "dues/fines/decree_fines.h"

#include <algorithm>
#include <optional>

#include "core/lib/study/currency.h"

namespace zu::fines {
namespace {

// The order is that of the rows of classRates and of the classes in the result.
enum class FineClass { A1 = 1, A2, A3, A4, B1, B2, B3, B4, C1, C2, C3, C4, D };

template <typename Row>
using FineClassTable = NumberedTable<Row, 13, FineClass>;

/// The fine of P.D. 267/1998 is the value times a factor, which rises when the area passes each of two
/// limits.
struct ClassRates {
    TextView name;
    Single drachmaePerSquareMetre;
    Single smallArea, mediumArea;
    Single smallFactor, mediumFactor, largeFactor;

    // Each limit still belongs to the lower factor: in Β2, 40 m² gives 0.7, 80 m² gives 0.85 and
    // anything above gives 1.
    Single factorFor(Single area) const {
        if (area <= smallArea) return smallFactor;
        return area <= mediumArea ? mediumFactor : largeFactor;
    }
};

constexpr FineClassTable<ClassRates> classRates = {{{
    {u"Α1", 30000, 100, 250, 2.4, 3, 3.8},
    {u"Α2", 30000, 100, 500, 0.6, 0.95, 1.2},
    {u"Α3", 30000, 100, 500, 0.5, 0.65, 0.8},
    {u"Α4", 30000, 100, 500, 0.5, 0.65, 0.8},
    {u"Β1", 20000, 50, 100, 0.6, 0.8, 1},
    {u"Β2", 20000, 40, 80, 0.7, 0.85, 1},
    {u"Β3", 20000, 100, 500, 0.6, 0.75, 0.9},
    {u"Β4", 20000, 60, 120, 0.45, 0.5, 0.6},
    {u"Γ1", 10000, 100, 500, 0.9, 2, 2.4},
    {u"Γ2", 10000, 100, 500, 0.8, 1.8, 2},
    {u"Γ3", 10000, 100, 500, 0.8, 1.8, 2},
    {u"Γ4", 10000, 100, 500, 0.8, 1.8, 2},
    {farmShedClass, 5000, 0, 0, 0.5, 0.5, 0.5},
}}};

constexpr Single largestFarmShed = 60;
/// In drachmae, like every amount of the decree.
constexpr Single minimumConstructionFine = 100000;
// Takes effect when the value is below 500000 drachmae.
constexpr Single minimumAnnualFine = 50000;

/// The annual fine is a tenth of the value.
constexpr Single annualFineDivisor = 10;

/// Auxiliary spaces count by this share towards the value, and whole towards the factor.
constexpr Single auxiliaryValueShare = 0.5;

// The area matters only for farm stores and sheds. Uses without a class give nothing, and their
// area then stays out of the fines.
std::optional<FineClass> ClassOf(SpecialUse use, Single area) {
    using enum SpecialUse;
    switch (use) {
    case Hotel:
    case FurnishedFlats:
    case GuestHouse:
    case Motel:
    case Entertainment: return FineClass::A1;
    case Theatre: return FineClass::A2;
    case Hospital: return FineClass::A3;
    case CommercialCentre:
    case PetrolStation: return FineClass::B1;
    case School:
    case BroadcastingOrGym:
    case PublicBuilding: return FineClass::B3;
    case Industry:
    case Bakery:
    case CarWorkshop:
    case Livestock:
    case ClosedGarage: return FineClass::C1;
    case Warehouse: return FineClass::C2;
    case FarmStore:
    // A shed of exactly 60 m² is still in the lowest class.
    case Shed: return area <= largestFarmShed ? FineClass::D : FineClass::C2;
    case RoofReplacement:
    case Demolition:
    case None: break;
    }
    return std::nullopt;
}

FineClassTable<Single> ClassifyAreas(const StudyBlock& study) {
    FineClassTable<Single> areas;
    areas[FineClass::B4] = AreaOf(study, residentialKinds);
    areas[FineClass::B1] = study[SpaceKind::Shops].useArea;
    areas[FineClass::B2] = study[SpaceKind::Offices].useArea;
    for (const SpaceKind kind : specialSpaceKinds) {
        const Single area = study[kind].useArea;
        // Adds, because several spaces can share a class, and a petrol station joins the shops in
        // B1. Each space is classed by its own area: two sheds of 40 m² both go to D, which then
        // holds 80.
        if (const auto fineClass = ClassOf(SpecialUseOf(study, kind), area)) areas[*fineClass] += area;
    }
    return areas;
}

Single InEuro(Single drachmae) {
    return RoundToUnit(drachmae / drachmaeToTheEuro);
}

}  // namespace

DecreeFines ComputeDecreeFines(const StudyBlock& study) {
    DecreeFines fines{.auxiliaryArea = study[SpaceKind::Auxiliary].useArea};
    const FineClassTable<Single> areas = ClassifyAreas(study);
    Unrounded mainArea = 0;
    Single value;
    Single fine;
    for (const FineClass fineClass : enumeratorsBetween<FineClass::A1, FineClass::D>) {
        const Single area = areas[fineClass];
        if (area == 0) continue;
        // The list is still empty only at the first class with an area, so the auxiliary spaces
        // count once. This must come before the push_back below.
        const Unrounded halfAuxiliary = fines.classes.empty() ? fines.auxiliaryArea * auxiliaryValueShare : 0;
        const ClassRates& rates = classRates[fineClass];
        const Single valuedArea = area + halfAuxiliary;
        const Single classValue = valuedArea * rates.drachmaePerSquareMetre;
        value += classValue;
        // The second half is added for the factor only. With 100 m² in Β4 and 20 auxiliary, 110 m²
        // are valued at 2200000 drachmae, while 120 m² pick the factor 0.5, for a fine of 1100000.
        fine += classValue * rates.factorFor(valuedArea + halfAuxiliary);
        mainArea += area;
        fines.classes.push_back({rates.name, area});
    }

    // Rounds the sum to three decimals.
    fines.totalArea = RoundToUnit(1000 * (mainArea + fines.auxiliaryArea)) / 1000;
    fines.conventionalValue = InEuro(value);
    // The minimum is in drachmae, so it is compared before the conversion.
    fines.constructionFine = InEuro(std::max(fine, minimumConstructionFine));
    fines.annualFine = InEuro(std::max<Single>(RoundToUnit(value / annualFineDivisor), minimumAnnualFine));
    return fines;
}

}  // namespace zu::fines
