/*
 * Computes the minimum construction cost of a study and the figures of each form that proves it.
 * ComputeMinimumCost first rejects studies that have no valid category or dwelling area.
 * FiguresOfBuilding then works out the coefficients once for the whole building, PartsOf divides
 * the main areas by category, and FiguresOfForm costs each part with those common coefficients.
 * The rounded costs of the forms are added up, and the sum is split into sub-works.
 */
#include "dues/cost/minimum_cost.h"

namespace zu::cost {
namespace {

/// How much of the auxiliary spaces counts on the form of each category.
constexpr BuildingCategoryTable<Single> auxiliaryFactors = {{0.35, 0.35, 0.35, 1, 1, 0.4, 0.4, 0.4}};
/// How much of them counts in the size of a building without dwellings, shops and offices.
constexpr AnalysisGroupTable<Single> auxiliaryShares = {{0.35, 0.35, 1, 1, 0.4}};

/// The falls and rises of the coefficients at the start of their scales, as their formulas take them off:
/// 0.20 × 500 and 0.60 × 200.
constexpr Single sizeFallAtStart = 100;
constexpr Single singleDwellingRiseAtStart = 120;
static_assert(Single(sizeScaleFall * sizeScaleStart) == sizeFallAtStart);
// The binary value of 0.60 is not exact, so the product is compared within 0.001 on both sides
// instead of for equality.
static_assert(singleDwellingLuxuryRise * singleDwellingLuxuryStart - singleDwellingRiseAtStart < 0.001 &&
              singleDwellingRiseAtStart - singleDwellingLuxuryRise * singleDwellingLuxuryStart < 0.001);

/// A form's cost is rounded to tens of euro, and that of a building larger than `largeBuildingSize` m² to
/// hundreds.
constexpr Single largeBuildingSize = 1000;
constexpr Single largeBuildingRounding = 100;
constexpr Single buildingRounding = 10;

Single BuildingSize(const StudyBlock& study) {
    // Dwellings, or else shops and offices, take the auxiliary spaces whatever the building's group.
    const bool ordinaryUses = HasDwellings(study) || HasShopsOrOffices(study);
    // With 200 m² of main spaces and 100 m² of auxiliary ones, flats give 200 + 35 = 235, and a
    // hall alone gives 300. Flats together with a hall still use 0.35, although the hall decides
    // the analysis group.
    const Single auxiliaryShare =
        auxiliaryShares[ordinaryUses ? AnalysisGroup::Dwellings : AnalysisGroupOf(study)];
    const Single mainArea = AreaOf(study, mainSpaceKinds);
    return RoundToCents(mainArea + study[SpaceKind::Auxiliary].useArea * auxiliaryShare);
}

Single SizeCoefficient(Single buildingSize) {
    if (!IsOnSizeScale(buildingSize))
        return buildingSize <= sizeScaleStart ? Single(1) : lowestSizeCoefficient;
    // At 1500 m²: 0.20 × 1500 - 100 = 200, divided by 2000 is 0.10, and the coefficient is 0.90.
    return RoundToCents(1 - (sizeScaleFall * buildingSize - sizeFallAtStart) / sizeScaleSpan);
}

Single FacesCoefficient(int commonSpaceFaces) {
    // Fewer than three faces, 0 included, give the neutral coefficient.
    if (commonSpaceFaces < 3) return 1;
    return commonSpaceFaces == 3 ? threeFacesCoefficient : moreFacesCoefficient;
}

Single SingleDwellingLuxury(Single buildingSize) {
    if (buildingSize <= singleDwellingLuxuryStart) return 1;
    if (buildingSize > singleDwellingLuxuryEnd) return topSingleDwellingLuxury;
    // At 450 m²: 0.60 × 450 - 120 = 150, divided by 500 is 0.30, and the coefficient is 1.30.
    return RoundToCents(
        (singleDwellingLuxuryRise * buildingSize - singleDwellingRiseAtStart) / singleDwellingLuxurySpan + 1);
}

Single ZoneLuxury(Single zonePrice, Single meanZonePrice) {
    // A price of 0 stands for no surcharge. A price equal to the mean goes on to the formula,
    // which gives 1 as well.
    if (zonePrice == 0 || zonePrice < meanZonePrice) return 1;
    // This test also keeps a mean of 0 from the division below, because any positive price is
    // larger than twice 0.
    if (zonePrice > 2 * meanZonePrice) return topZoneLuxury;
    return RoundToCents(1 + (zonePrice - meanZonePrice) * zoneLuxuryRise / meanZonePrice);
}

BuildingFigures FiguresOfBuilding(const StudyBlock& study) {
    BuildingFigures building;
    building.buildingSize = BuildingSize(study);
    building.facesCoefficient = FacesCoefficient(study.commonSpaceFaces);
    building.roundingUnit =
        building.buildingSize > largeBuildingSize ? largeBuildingRounding : buildingRounding;
    // A single dwelling takes its luxury from its size. The early return leaves the size and
    // commercial centre coefficients at their initial values.
    if (study.singleDwelling) {
        building.luxuryCoefficient = SingleDwellingLuxury(building.buildingSize);
        return building;
    }
    building.sizeCoefficient = SizeCoefficient(building.buildingSize);
    building.luxuryCoefficient = ZoneLuxury(study.luxuryZonePrice, study.meanZonePrice);
    if (HasSpecialUse(study, SpecialUse::CommercialCentre))
        building.commercialCentreCoefficient = commercialCentreLuxury;
    return building;
}

struct BuildingPart {
    BuildingCategory category;
    Single mainArea;
};

/// The dwellings; the shops and offices with the commercial centres; then each other special building.
std::vector<BuildingPart> PartsOf(const StudyBlock& study) {
    const Single dwellings = AreaOf(study, residentialKinds);
    if (study.singleDwelling) return {{BuildingCategory::SingleDwelling, dwellings}};
    // The shops and offices must stay second: commercial centres are added to `parts[1]` below.
    // Empty parts can therefore be removed only after the loop.
    std::vector<BuildingPart> parts = {
        {BuildingCategory::Dwellings, dwellings},
        {BuildingCategory::OfficesAndShops, AreaOf(study, shopAndOfficeKinds)}};
    for (const SpaceKind kind : SpecialKindsInUse(study)) {
        // `value()` throws when a use has no category, so ComputeMinimumCost checks all the
        // special rows before it comes here.
        const BuildingCategory category = SpecialUseCategory(SpecialUseOf(study, kind)).value();
        if (category == BuildingCategory::OfficesAndShops) {
            parts[1].mainArea += study[kind].useArea;
        } else {
            parts.push_back({category, study[kind].useArea});
        }
    }
    std::erase_if(parts, [](const BuildingPart& part) { return part.mainArea == 0; });
    return parts;
}

/// The product of the right-hand column of a form.
double UnroundedCost(const FormFigures& form, const BuildingFigures& building) {
    const Unrounded sizedArea = form.formArea * building.sizeCoefficient;
    switch (form.category) {
    case BuildingCategory::SingleDwelling:
        // Multiplies the building's size and not the area of the form, and has no size
        // coefficient.
        return building.buildingSize * building.facesCoefficient * building.luxuryCoefficient *
               form.startingCost;
    case BuildingCategory::Dwellings:
        return sizedArea * building.facesCoefficient * building.luxuryCoefficient * form.startingCost;
    case BuildingCategory::OfficesAndShops:
        return sizedArea * building.facesCoefficient * building.luxuryCoefficient *
               building.commercialCentreCoefficient * form.startingCost;
    // Halls, hotels, schools and other buildings have no luxury coefficient. The factor for small
    // farm buildings is 1 unless FiguresOfForm has lowered it.
    default: return sizedArea * form.smallBuildingFactor * building.facesCoefficient * form.startingCost;
    }
}

FormFigures FiguresOfForm(BuildingPart part, Single auxiliaryArea, const BuildingFigures& building,
                          const StartingCosts& startingCosts) {
    FormFigures form = {.category = part.category,
                        .startingCost = startingCosts[part.category],
                        .mainArea = part.mainArea,
                        .auxiliaryArea = auxiliaryArea,
                        .auxiliaryFactor = auxiliaryFactors[part.category]};
    // Form Δ takes the auxiliary spaces whole, with no product to round.
    form.countedAuxiliaryArea = form.auxiliaryFactor == 1
                                    ? auxiliaryArea
                                    : Single(RoundToCents(auxiliaryArea * form.auxiliaryFactor));
    form.formArea = form.mainArea + form.countedAuxiliaryArea;
    // The limit is compared with the whole building, so a small store in a large building does not
    // get the reduction.
    if (form.category == BuildingCategory::FarmsAndWarehouses &&
        building.buildingSize <= largestSmallFarmBuilding) {
        form.smallBuildingFactor = smallFarmBuildingFactor;
    }
    // Divides by the unit, rounds and multiplies back: 123456 becomes 123460 with a unit of 10 and
    // 123500 with a unit of 100.
    form.formCost =
        RoundToUnit(UnroundedCost(form, building) / building.roundingUnit) * building.roundingUnit;
    return form;
}

}  // namespace

CostOutcome ComputeMinimumCost(const StudyBlock& study, const StartingCosts& startingCosts) {
    // Both refusals come before any calculation, so the caller gets either a reason or complete
    // figures.
    if (study.singleDwelling && AreaOf(study, residentialKinds) == 0) return SingleDwellingWithoutArea{};
    for (const SpaceKind kind : SpecialKindsInUse(study)) {
        if (!SpecialUseCategory(SpecialUseOf(study, kind))) return UseWithoutCategory{kind};
    }

    CostFigures cost = {.building = FiguresOfBuilding(study)};
    Unrounded sum = 0;
    for (const BuildingPart& part : PartsOf(study)) {
        // The first form takes all the auxiliary spaces and later ones take 0, or the same area
        // would be paid for more than once. The order of PartsOf thus decides which use bears
        // them.
        const Single auxiliaryArea = cost.forms.empty() ? study[SpaceKind::Auxiliary].useArea : Single(0);
        cost.forms.push_back(FiguresOfForm(part, auxiliaryArea, cost.building, startingCosts));
        sum += cost.forms.back().formCost;
    }
    // The total is the sum of the rounded costs, so it agrees with the printed forms. A study
    // without main areas has no forms and a cost of 0.
    cost.minimumCost = sum;
    cost.subworkCost = SplitIntoSubworks(cost.minimumCost, study.subworkTable.estimates);
    return cost;
}

}  // namespace zu::cost
