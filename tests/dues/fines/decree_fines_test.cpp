#include "dues/fines/decree_fines.h"

#include "platform/unicode.h"
#include "tests/support/office_test.h"

namespace zu::fines {
namespace {

/// A building by its number among the special ones, or 0 for dwellings.
DecreeFines FinesOf(int building, Single area, Single auxiliaryArea = 0) {
    StudyBlock study = FreshStudy();
    study[building == 0 ? SpaceKind::DwellingsTo150 : SpaceKind::Special2].useArea = area;
    if (building != 0) study.spaceUseNames[SpaceKind::Special2] = specialBuildingNames[building];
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
