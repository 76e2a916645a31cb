#include "dues/fines/decree_fines.h"

#include "platform/unicode.h"
#include "tests/support/office_test.h"

namespace zu::fines {
namespace {

/// So many m² of one kind of space, which is the special building of this number if it is not 0.
StudyBlock BuildingOf(SpaceKind kind, int building, Single area) {
    StudyBlock study = FreshStudy();
    study[kind].useArea = area;
    if (building != 0) study.spaceUseNames[kind] = specialBuildingNames[building];
    return study;
}

/// A building by its number among the special ones, or 0 for dwellings.
DecreeFines FinesOf(int building, Single area, Single auxiliaryArea = 0) {
    StudyBlock study =
        BuildingOf(building == 0 ? SpaceKind::DwellingsTo150 : SpaceKind::Special2, building, area);
    study[SpaceKind::Auxiliary].useArea = auxiliaryArea;
    return ComputeDecreeFines(study);
}

TEST(DecreeFines, GiveTheWorkedAmounts) {
    constexpr int dwellings = 0, hotel = 1, roof = 25, farmStore = 26;
    const struct {
        int building;
        Single area, auxiliaryArea, value, construction, annual;
    } cases[] = {
        {dwellings, 120, 0, 7043, 3522, 704},  {dwellings, 120, 40, 8217, 4930, 822},
        {dwellings, 100, 30, 6750, 4050, 675},  // valued at 115 m², in the bracket of 130
        {hotel, 100, 0, 8804, 21130, 880},     {farmStore, 50, 0, 734, 367, 147},
        {farmStore, 60, 20, 1027, 514, 147},   {farmStore, 61, 0, 1790, 1432, 179},
        {roof, 100, 20, 0, 293, 147},
    };
    for (const auto& [building, area, auxiliaryArea, value, construction, annual] : cases) {
        SCOPED_TRACE(testing::Message() << building << ", " << area);
        const DecreeFines fines = FinesOf(building, area, auxiliaryArea);
        EXPECT_EQ(fines.conventionalValue, value);
        EXPECT_EQ(fines.constructionFine, construction);
        EXPECT_EQ(fines.annualFine, annual);
    }
}

TEST(DecreeFines, RoundTheTenthOfTheValueToADrachmaBeforeTurningItIntoEuro) {
    // 1115.19 m² of dwellings X 20000 kept in a single are 22303798 drachmae. A tenth of it, 2230379.8,
    // rounds up to 2230380 drachmae, 6545.50 ΕΥΡΩ.
    EXPECT_EQ(FinesOf(0, 1115.19).annualFine, 6546);
}

TEST(DecreeFines, RaiseTheFactorOfEachClassPastEachOfItsLimits) {
    using enum SpaceKind;
    constexpr int hotel = 1, hospital = 2, theatre = 5, school = 12, industry = 19, warehouse = 29;
    const struct {
        SpaceKind kind;
        int building;
        Single area, construction;
    } cases[] = {
        // A class by itself, at each of its limits and a hundredth of a m² above it. At 100 m² of Α1 the
        // fine is 100 X 30000 X 2.4 = 7200000 drachmae, 21130 ΕΥΡΩ; at 100.01 m² it is 100.01 X 30000 X 3.
        {Special2, hotel, 100, 21130},  // Α1
        {Special2, hotel, 100.01, 26415},
        {Special2, hotel, 250, 66031},
        {Special2, hotel, 250.01, 83642},
        {Special2, theatre, 100, 5282},  // Α2
        {Special2, theatre, 100.01, 8365},
        {Special2, theatre, 500, 41820},
        {Special2, theatre, 500.01, 52826},
        {Special2, hospital, 100, 4402},  // Α3
        {Special2, hospital, 100.01, 5723},
        {Special2, hospital, 500, 28613},
        {Special2, hospital, 500.01, 35217},
        {Shops, 0, 50, 1761},  // Β1
        {Shops, 0, 50.01, 2348},
        {Shops, 0, 100, 4696},
        {Shops, 0, 100.01, 5870},
        {Offices, 0, 40, 1643},  // Β2
        {Offices, 0, 40.01, 1996},
        {Offices, 0, 80, 3991},
        {Offices, 0, 80.01, 4696},
        {Special2, school, 100, 3522},  // Β3
        {Special2, school, 100.01, 4402},
        {Special2, school, 500, 22010},
        {Special2, school, 500.01, 26413},
        {DwellingsTo150, 0, 60, 1585},  // Β4
        {DwellingsTo150, 0, 60.01, 1761},
        {DwellingsTo150, 0, 120, 3522},
        {DwellingsTo150, 0, 120.01, 4226},
        {Special2, industry, 100, 2641},  // Γ1
        {Special2, industry, 100.01, 5870},
        {Special2, industry, 500, 29347},
        {Special2, industry, 500.01, 35217},
        {Special2, warehouse, 100, 2348},  // Γ2
        {Special2, warehouse, 100.01, 5283},
        {Special2, warehouse, 500, 26412},
        {Special2, warehouse, 500.01, 29348},
    };
    for (const auto& [kind, building, area, construction] : cases) {
        SCOPED_TRACE(testing::Message() << NumberOf(kind) << ", " << building << ", " << area);
        EXPECT_EQ(ComputeDecreeFines(BuildingOf(kind, building, area)).constructionFine, construction);
    }
}

TEST(DecreeFines, SpecialUsesOfOneClassShareItsFactor) {
    // 60 + 50 m² of hotels are 110 m² of Α1 at the factor 3: 9900000 drachmae.
    StudyBlock study = BuildingOf(SpaceKind::Special1, 1, 60);
    study[SpaceKind::Special3].useArea = 50;
    study.spaceUseNames[SpaceKind::Special3] = specialBuildingNames[4];
    const DecreeFines fines = ComputeDecreeFines(study);
    ASSERT_EQ(fines.classes.size(), 1);
    EXPECT_EQ(fines.classes.front().area, 110);
    EXPECT_EQ(fines.conventionalValue, 9685);
    EXPECT_EQ(fines.constructionFine, 29054);
}

TEST(DecreeFines, AddUpTheWholeAreaBeforeRoundingIt) {
    // 19189.97 m² of dwellings, 49589.55 of a hotel and 133.99 of auxiliary spaces make 68913.51 m². The two
    // main areas added up in a single first would print 68913.52.
    StudyBlock study = FreshStudy();
    study[SpaceKind::DwellingsTo150].useArea = 19189.97;
    study[SpaceKind::Special2].useArea = 49589.55;
    study.spaceUseNames[SpaceKind::Special2] = specialBuildingNames[1];
    study[SpaceKind::Auxiliary].useArea = 133.99;
    EXPECT_EQ(ToUtf8(BareNumber(ComputeDecreeFines(study).totalArea)), "68913.51");
}

TEST(DecreeFines, ClassifyEverySpecialBuilding) {
    Text classes;
    for (int building = 1; building <= specialBuildingNames.size(); ++building) {
        const DecreeFines fines = FinesOf(building, 50);
        classes += fines.classes.empty() ? u"-" : fines.classes.front().name;
        classes += u' ';
    }
    EXPECT_EQ(classes,
              u"Α1 Α3 Α1 Α1 Α2 Β1 Α1 Α1 Α1 Α1 Α1 Β3 Α1 Α1 Α1 Β3 Α1 Β3 Γ1 Γ1 Γ1 Γ1 Β1 Γ1 - Δ1 Δ1 - Γ2 ");
}

}  // namespace
}  // namespace zu::fines
