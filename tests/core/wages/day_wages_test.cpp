/*
 * Checks how ComputeDayWages turns the areas of a study into a table of areas by IKA category and
 * space class, and from that into a count of day wages. Tests fill the block, run the computation
 * and read both the table and workDayWages. The auxiliary areas are the intricate part: they are
 * shared among the main spaces, counted as main space or left out, depending on the categories
 * present. The block is reused between runs within a test, so stale rows and counts matter.
 */
#include "core/wages/day_wages.h"

#include "tests/support/office_test.h"

namespace zu::wages {
namespace {

using testing::ElementsAre;
using enum IkaCategory;

class DayWages : public testing::Test {
protected:
    DayWages() {
        // Both must be above zero for the count to be computed: without an area budget a typed
        // count stands, and without an IKA percent it becomes 0.
        study.areaBudget = 1;
        study.ikaPercent = 60;
    }

    void addSpecial(SpaceKind kind, int building, Single area) {
        study.spaceUseNames[kind] = Left(specialBuildingNames[building], 27);
        study[kind].useArea = area;
    }

    const BySpaceClass& areas(IkaCategory category) const { return study.dayWageTable[category].areas; }

    // Positions counted from 1 in specialBuildingNames, as in the table of categories below.
    static constexpr int hotel = 1, industry = 19, roof = 25, farmStore = 26;
    StudyBlock study = FreshStudy();
};

TEST_F(DayWages, RoundEachKindOfSpaceAndForgetTheLastRun) {
    study.dayWageTable[CarParks] = {{{9}}, 9};
    study[SpaceKind::DwellingsTo40].useArea = 100.4;
    study[SpaceKind::CommonSpaces].useArea = 60.6;
    study.subtractFifth = true;
    study.dayWagesDeducted = 173;

    EXPECT_FALSE(ComputeDayWages(study).countNotPositive);
    // 100.4 counts as 100 and 60.6 as 61. At 135 for each 100, the 161 give 217.35, kept as 217.
    EXPECT_EQ(areas(Dwellings)[SpaceClass::Main], 161);
    EXPECT_EQ(study.workDayWages, 217);
    EXPECT_EQ(study.dayWageTable[CarParks], DayWageRow{});

    // A fifth off 217 leaves 173.6, or 174 when rounded. Deducting 173 leaves 1, but deducting 174
    // leaves nothing, which is not positive.
    study.dayWagesDeducted = 174;
    EXPECT_TRUE(ComputeDayWages(study).countNotPositive);
}

TEST_F(DayWages, FollowTheCategoryOfEachSpecialBuilding) {
    constexpr NumberedTable<int, 29> categories = {
        {4, 4, 4, 4, 2, 3, 4, 4, 4, 4, 4, 2, 4, 4, 4, 2, 2, 2, 5, 2, 5, 8, 6, 7, 9, 8, 5, 10, 5}};
    constexpr NumberedTable<int, 10> byTable1 = {{135, 99, 65, 129, 51, 76, 51, 31, 27, 4}};
    constexpr NumberedTable<int, 10> byTable2 = {{54, 47, 41, 61, 16, 32, 16, 13, 27, 4}};
    // Stays on in both passes, so the flag for the structure alone decides which table applies.
    study.housedTradesFinishes = true;
    for (const bool housed : {false, true}) {
        study.housedTradesStructure = housed;
        for (int building = 1; building <= categories.size(); ++building) {
            addSpecial(SpaceKind::Special3, building, 100);
            ComputeDayWages(study);
            const int category = categories[building];
            EXPECT_EQ(areas(static_cast<IkaCategory>(category))[SpaceClass::Main], 100) << building;
            EXPECT_EQ(study.workDayWages, (housed ? byTable2 : byTable1)[category]) << building;
        }
    }
}

TEST_F(DayWages, ShareTheAuxiliaryAreasByTheMainSpaces) {
    study[SpaceKind::DwellingsTo150].useArea = study[SpaceKind::Offices].useArea = 100;
    addSpecial(SpaceKind::Special1, farmStore, 100);
    study.pilotisArea = 20.5;
    study.basementArea = 10;
    study.garageArea = 20;
    study.halfSpaceArea = 30;
    study.uncoveredArea = 400;
    study.builtCoverage = 120.5;

    ComputeDayWages(study);

    // The other categories take rounded shares and the dwellings the rest: a basement of 10 splits
    // into 3, 3 and 4, a garage of 20 into 7, 7 and 6. The uncovered area counts up to the
    // coverage of 120.5, giving 60 and 60.5.
    EXPECT_THAT(areas(Dwellings).rows, ElementsAre(21, 4, 6, 15, 0, 60.5, 100));
    EXPECT_THAT(areas(OfficesAndShops).rows, ElementsAre(0, 3, 7, 15, 0, 60, 100));
    EXPECT_THAT(areas(FarmBuildings).rows, ElementsAre(0, 3, 7, 0, 0, 0, 100));
    EXPECT_EQ(study.workDayWages, 174 + 119 + 34);
}

TEST_F(DayWages, CountAsMainSpaceWhatHasNoRateOfItsOwn) {
    addSpecial(SpaceKind::Special1, farmStore, 100);
    addSpecial(SpaceKind::Special2, industry, 50);
    study.pilotisArea = 50;
    study.basementArea = 40;
    study.halfSpaceArea = 30;

    ComputeDayWages(study);

    // The pilotis weighs in the sharing of the basement; the half-basement comes after it.
    EXPECT_THAT(areas(Industries).rows, ElementsAre(0, 20, 0, 0, 0, 0, 130));
    EXPECT_THAT(areas(FarmBuildings).rows, ElementsAre(0, 20, 0, 0, 0, 0, 100));
}

TEST_F(DayWages, GiveLoneAuxiliaryAreasToTheLastTokenArea) {
    study.pilotisArea = study.basementArea = study.garageArea = study.halfSpaceArea = 10;
    study.uncoveredArea = study.builtCoverage = 50;
    // Rounds to no area, yet marks the category that is to receive the auxiliary areas.
    study[SpaceKind::DwellingsTo40].useArea = 0.00001;
    EXPECT_FALSE(ComputeDayWages(study).auxiliaryAreasLeftOut);
    EXPECT_THAT(areas(Dwellings).rows, ElementsAre(10, 10, 10, 10, 0, 0, 0));

    addSpecial(SpaceKind::Special1, hotel, 0.00001);
    ComputeDayWages(study);
    EXPECT_THAT(areas(HotelsAndHospitals).rows, ElementsAre(0, 10, 10, 10, 0, 0, 0));

    addSpecial(SpaceKind::Special2, roof, 100);
    // The roof takes no auxiliary areas, and as a real space it ends the use of the token ones.
    // Its own 27 are all that is counted.
    EXPECT_TRUE(ComputeDayWages(study).auxiliaryAreasLeftOut);
    EXPECT_EQ(study.workDayWages, 27);
}

TEST_F(DayWages, TypedByHandSurviveUnlessTheWorkPaysNoIka) {
    study.areaBudget = 0;
    study.workDayWages = 80;
    ComputeDayWages(study);
    EXPECT_EQ(study.workDayWages, 80);

    study.ikaPercent = 0;
    ComputeDayWages(study);
    EXPECT_EQ(study.workDayWages, 0);

    study.workDayWages = 80;
    study.areaBudget = 1;
    EXPECT_FALSE(ComputeDayWages(study).countNotPositive);
    EXPECT_EQ(study.workDayWages, 0);
}

}  // namespace
}  // namespace zu::wages
