/*
 * Checks when a surveying quantity counts as unlikely and how priced topographical items become
 * the study fee. One table of cases drives IsUnlikelyQuantity, while the fee tests run
 * AdoptTopoFees over either the outside or the inside items of a study block. Every case starts
 * from its own FreshStudy, so no area or fee carries over to the next.
 */
#include "core/split/topo_rules.h"

#include "tests/support/office_test.h"

namespace zu::split {
namespace {

TEST(TopoRules, AQuantityIsConfirmedWhenThePlotIsLargeOrThePointsDoNotMatchIt) {
    using enum TopoItem;
    struct Case {
        TopoItem item;
        // The area outside the plan, or the two surveyed areas inside it.
        Single area, survey200, survey500;
        Single quantity;
        bool unlikely;
    };
    // With 4 stremmata outside, half a point each gives 2 and two more give 4, so 2 and 4 pass
    // while 1 and 5 are unlikely. With no area entered, the polygonometry rows still accept 10.
    const Case cases[] = {
        {OutsideSurvey, 0, 0, 0, 10, false},
        {OutsideSurvey, 0, 0, 0, 10.5, true},
        {InsideSurvey500, 0, 0, 0, 10.5, true},
        // Half a point for each stremma outside, and up to two more.
        {OutsidePolygonometry, 0, 0, 0, 10, false},
        {OutsidePolygonometry, 0, 0, 0, 11, true},
        {OutsidePolygonometry, 4, 0, 0, 1, true},
        {OutsidePolygonometry, 4, 0, 0, 2, false},
        {OutsidePolygonometry, 4, 0, 0, 4, false},
        {OutsidePolygonometry, 4, 0, 0, 5, true},
        // One point for each stremma inside.
        {InsidePolygonometry, 0, 1, 1, 0, false},
        {InsidePolygonometry, 0, 1, 1, 1, true},
        {InsidePolygonometry, 0, 1, 1, 4, false},
        {InsidePolygonometry, 0, 1, 1, 5, true},
        {InsidePolygonometry, 0, 0, 0, 10, false},
        {InsidePolygonometry, 0, 0, 0, 11, true},
        {BuildingLine, 0, 0, 0, 4, false},
        {BuildingLine, 0, 0, 0, 5, true},
    };
    for (const Case& each : cases) {
        StudyBlock study = FreshStudy();
        study.topoOutsideArea = each.area;
        study.topoInsideAreas[1] = each.survey200;
        study.topoInsideAreas[2] = each.survey500;
        EXPECT_EQ(IsUnlikelyQuantity(study, each.item, each.quantity), each.unlikely)
            << "item " << NumberOf(each.item) << ", " << each.quantity << " on " << each.area << " + "
            << each.survey200 + each.survey500;
    }
}

TEST(TopoRules, TheTopographicFeeHasNoSupervision) {
    StudyBlock study = FreshStudy();
    study.lambda = 1;
    // Planted so that the zero expected below shows a stale amount being cleared, not one that was
    // never set.
    study[StudyKind::Topographical].supervisionFee = 300;
    PriceTopoItem(study, TopoItem::OutsideSurvey, 3);
    PriceTopoItem(study, TopoItem::InsideSurvey200, 1);
    // The inside survey priced above is not in this set, so the fee is 3 * 412 = 1236 alone.
    AdoptTopoFees(study, outsideTopoItems);
    EXPECT_EQ(study[StudyKind::Topographical].studyFee, 3 * 412);
    EXPECT_EQ(study[StudyKind::Topographical].supervisionFee, 0);
}

TEST(TopoRules, ADrachmaFeeIsRoundedOnceWhenKept) {
    // Above 2^24 a single holds only even numbers: 20000000 + 1001 gives 20001000 and then 20002000, where
    // the sum taken whole is 20002002.
    StudyBlock study = FreshStudy();
    study.topoInsideFees[1] = 20'000'000;
    study.topoInsideFees[2] = 1001;
    study.topoInsideFees[3] = 1001;
    AdoptTopoFees(study, insideTopoItems);
    // The total is even, so a single can hold it exactly.
    EXPECT_EQ(study[StudyKind::Topographical].studyFee, 20'002'002);
}

}  // namespace
}  // namespace zu::split
