/*
 * Checks the building cost calculation with small made-up buildings, from a list of spaces to the
 * coefficients, the cost of each form and the split into subworks. Building makes a study of the
 * spaces, and CostOf computes it with sampleCosts and unwraps the figures. The Subworks tests
 * leave that path: they take the analysis group straight from a study, or divide a bare amount by
 * shares.
 */
#include "dues/cost/minimum_cost.h"

#include "buildings.h"

namespace zu::cost {
namespace {

// std::get throws when the result holds another alternative, so a study that cannot be costed
// fails its test here instead of yielding figures.
CostFigures CostOf(const StudyBlock& study) {
    return std::get<CostFigures>(ComputeMinimumCost(study, sampleCosts));
}

// The size coefficient loses 0.0001 per m² above 500 and is kept to two decimals: 700.5 gives
// 0.97995, hence 0.98. The luxury of a single dwelling gains 0.0012 per m² above 200, so 450 gives
// 1 + 250 × 0.0012 = 1.3, and it stops at 1.6. The rows 1000 and 1000.01 pin the step of the
// rounding unit.
TEST(MinimumCost, SizeGivesTheSizeCoefficientTheRoundingAndTheLuxuryOfASingleDwelling) {
    const struct {
        Single size, sizeCoefficient, roundingUnit, singleDwellingLuxury;
    } cases[] = {{200, 1, 10, 1},           {450, 1, 10, 1.3},      {500, 1, 10, 1.36},
                 {700, 0.98, 10, 1.6},      {700.5, 0.98, 10, 1.6}, {1000, 0.95, 10, 1.6},
                 {1000.01, 0.95, 100, 1.6}, {1500, 0.9, 100, 1.6},  {2500, 0.8, 100, 1.6},
                 {4000, 0.8, 100, 1.6}};
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.size);
        StudyBlock study = Building({{flats, expected.size}});
        EXPECT_EQ(CostOf(study).building.sizeCoefficient, expected.sizeCoefficient);
        EXPECT_EQ(CostOf(study).building.roundingUnit, expected.roundingUnit);
        study.singleDwelling = true;
        EXPECT_EQ(CostOf(study).building.luxuryCoefficient, expected.singleDwellingLuxury);
    }
}

// Half of what the zone's price exceeds the mean by, as a ratio, is added to 1: 800 against 600
// gives 1 + 0.333 / 2, rounded to 1.17. Twice the mean reaches the ceiling of 1.5, which a priced
// zone also gets when the mean is 0.
TEST(MinimumCost, LuxuryOfOtherBuildingsFollowsTheZone) {
    const struct {
        Single zone, mean, luxury;
    } cases[] = {{0, 0, 1},        {0, 600, 1},      {599, 600, 1},    {600, 600, 1},
                 {800, 600, 1.17}, {1200, 600, 1.5}, {5000, 600, 1.5}, {50, 0, 1.5}};
    for (const auto& [zone, mean, luxury] : cases) {
        StudyBlock study = Building({{flats, 100}});
        study.luxuryZonePrice = zone;
        study.meanZonePrice = mean;
        EXPECT_EQ(CostOf(study).building.luxuryCoefficient, luxury) << zone << " against " << mean;
    }
}

// Forms come out with dwellings first, then shops and offices, then special buildings, whatever
// the order of the spaces. The first form takes 0.35 of the auxiliary area if it is dwellings or
// shops: 100 + 0.35 × 40 = 114 m² at 300 makes 34200. A hotel takes 0.40 and a hall the whole. A
// commercial centre draws the offices and shops into its own form, even with an area of 0.
TEST(MinimumCost, EachPartHasAFormAndTheFirstTakesTheAuxiliarySpaces) {
    const struct {
        const char* name;
        std::vector<Space> spaces;
        Single buildingSize;
        std::vector<double> formCosts;
    } cases[] = {
        {"dwellings first",
         {{hotel, 50}, {offices, 60}, {flats, 100}, {auxiliary, 40}},
         224,
         {34200, 21000, 22500}},
        {"then shops", {{garage, 50}, {shops, 100}, {auxiliary, 40}}, 164, {39900, 10000}},
        {"a hall takes them whole", {{bakery, 100}, {hotel, 50}, {auxiliary, 40}}, 190, {28000, 22500}},
        {"a hotel takes 0.40", {{hotel, 50}, {bakery, 100}, {auxiliary, 40}}, 166, {29700, 20000}},
        {"small warehouse", {{warehouse, 60}}, 60, {4200}},
        {"larger warehouse", {{warehouse, 60}, {auxiliary, 1}}, 61, {6100}},
        {"small garage", {{garage, 50}}, 50, {10000}},
        {"two commercial centres",
         {{commercialCentre, 200}, {commercialCentre, 50}, {offices, 100}},
         350,
         {147000}},
        {"the name of one is enough", {{commercialCentre, 0}, {shops, 100}}, 100, {42000}},
        // 722.5 × 0.98 × 300 is 212415, half of the unit of 10, which rounds upwards.
        {"a half of the rounding unit", {{flats, 722.5}}, 722.5, {212420}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.name);
        const CostFigures cost = CostOf(Building(expected.spaces));
        std::vector<double> formCosts;
        for (const FormFigures& form : cost.forms) formCosts.push_back(form.formCost);
        EXPECT_EQ(cost.building.buildingSize, expected.buildingSize);
        EXPECT_EQ(formCosts, expected.formCosts);
    }
}

// Each character belongs to the name at the same position in specialBuildingNames, so adding or
// moving a name there shifts this string. The hyphen marks the demolition.
TEST(MinimumCost, EverySpecialBuildingButADemolitionHasACategory) {
    std::string categories;
    for (const TextView name : specialBuildingNames) {
        const auto category = SpecialUseCategory(SpecialUseNamed(name));
        categories += category ? std::to_string(NumberOf(*category)) : "-";
    }
    EXPECT_EQ(categories, "666683666667666888444544555-5");
}

TEST(MinimumCost, ASingleDwellingNeedsADwelling) {
    StudyBlock study = Building({{auxiliary, 50}});
    study.singleDwelling = true;
    EXPECT_TRUE(std::holds_alternative<SingleDwellingWithoutArea>(ComputeMinimumCost(study, sampleCosts)));
}

// Shops and offices are added together against the dwellings, 50 + 51 over 100, and a tie goes to
// the dwellings. A special building decides whatever its size, but one without area and a
// demolition are passed over. The metal construction changes the group of halls alone.
TEST(Subworks, TheFirstSpecialBuildingOrTheLargerUseGivesTheGroup) {
    using enum AnalysisGroup;
    const struct {
        std::vector<Space> spaces;
        AnalysisGroup ofConcrete, ofSteel;
    } cases[] = {
        {{{flats, 100}, {shops, 100}}, Dwellings, Dwellings},
        {{{flats, 100}, {shops, 50}, {offices, 51}}, OfficesAndShops, OfficesAndShops},
        {{{flats, 900}, {commercialCentre, 10}}, OfficesAndShops, OfficesAndShops},
        {{{hotel, 10}, {bakery, 900}}, OtherBuildings, OtherBuildings},
        {{{hotel, 0}, {demolition, 5}, {bakery, 10}, {hotel, 900}}, ConcreteHalls, SteelHalls},
    };
    for (const auto& [spaces, ofConcrete, ofSteel] : cases) {
        StudyBlock study = Building(spaces);
        EXPECT_EQ(AnalysisGroupOf(study), ofConcrete);
        study.metalConstruction = true;
        EXPECT_EQ(AnalysisGroupOf(study), ofSteel);
    }
}

// Shares are per mille and the rows count from 1 to 20. Row 2 gets 999 ‰ of 123450, 123326.55,
// rounded to 123330, and row 20 gets the 120 left.
TEST(Subworks, TheLastTakesTheRemainder) {
    SubworkShares estimates;
    estimates.rows.fill(50);
    EXPECT_THAT(SplitIntoSubworks(100000, estimates).rows, testing::Each(5000));

    estimates = {};
    estimates[2] = 999;
    estimates[20] = 1;
    BySubwork<Single> expected;
    expected[2] = 123330;
    expected[20] = 120;
    EXPECT_EQ(SplitIntoSubworks(123450, estimates).rows, expected.rows);
}

// The excess of 30 comes off the largest row, 14300 - 30 = 14270, so the last one stays at 0
// instead of going negative.
TEST(Subworks, TheLargestGivesUpWhatTheOthersAreRoundedUpPastTheWhole) {
    // The indicative shares of dwellings with 20 more for the frame, and the rest to the heating and the
    // lift. Rounded to tens, the first nineteen come to 71530.
    const SubworkShares estimates = {
        {0, 200, 50, 70, 100, 15, 60, 15, 40, 40, 20, 10, 10, 20, 0, 30, 30, 100, 190, 0}};
    const BySubwork<Single> expected = {{0,    14270, 3580, 5010, 7150, 1070, 4290, 1070, 2860,  2860,
                                         1430, 720,   720,  1430, 0,    2150, 2150, 7150, 13590, 0}};
    EXPECT_EQ(SplitIntoSubworks(71500, estimates).rows, expected.rows);
}

}  // namespace
}  // namespace zu::cost
