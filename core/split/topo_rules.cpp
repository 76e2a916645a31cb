/*
 * Judges whether a typed topographic quantity is plausible and turns the item fees into the fee of
 * the topographical study. A doubtful quantity is reported to the caller, not refused.
 */
#include "core/split/topo_rules.h"

namespace zu::split {
namespace {

constexpr Single largePlot = 10;
constexpr Single manyPoints = 10;
constexpr Single manyBuildingLinePoints = 4;
/// The polygonometry outside the plan takes half a point for each stremma, and a few more are usual.
constexpr Single outsidePointsPerStremma = 0.5;
constexpr Single extraPoints = 2;

bool MissesExpectedPoints(Single points, double expected) {
    // Without an area to compare with, more than 10 points are unlikely. Otherwise 6 stremmata
    // outside the plan expect 3 points, so 3 to 5 pass while 2 or 6 are questioned.
    return expected == 0 ? points > manyPoints : points < expected || points > expected + extraPoints;
}

}  // namespace

bool IsUnlikelyQuantity(const StudyBlock& study, TopoItem item, Single quantity) {
    switch (item) {
    case TopoItem::OutsidePolygonometry:
        return MissesExpectedPoints(quantity, study.topoOutsideArea * outsidePointsPerStremma);
    case TopoItem::InsidePolygonometry: {
        const Single surveyed =
            TopoQuantity(study, TopoItem::InsideSurvey200) + TopoQuantity(study, TopoItem::InsideSurvey500);
        // Zero means no polygonometry inside the plan and needs no confirmation.
        return quantity != 0 && MissesExpectedPoints(quantity, surveyed);
    }
    case TopoItem::BuildingLine: return quantity > manyBuildingLinePoints;
    default: return quantity > largePlot;
    }
}

void AdoptTopoFees(StudyBlock& study, std::span<const TopoItem> items) {
    study[StudyKind::Topographical].studyFee = SumOfTopoFees(study, items);
    study[StudyKind::Topographical].supervisionFee = 0;
}

}  // namespace zu::split
