#include "core/lib/study/topography.h"

#include "core/lib/study/fees.h"

namespace zu {
namespace {

int NumberFrom(TopoItem first, TopoItem item) {
    return NumberOf(item) - NumberOf(first) + 1;
}

auto& QuantityField(auto& study, TopoItem item) {
    if (item == TopoItem::OutsideSurvey) return study.topoOutsideArea;
    if (item == TopoItem::OutsidePolygonometry) return study.topoOutsidePoints;
    if (IsCountedInPoints(item)) {
        return study.topoInsidePoints[NumberFrom(TopoItem::InsidePolygonometry, item)];
    }
    return study.topoInsideAreas[NumberFrom(TopoItem::InsideSurvey200, item)];
}

auto& FeeField(auto& study, TopoItem item) {
    if (item == TopoItem::OutsideSurvey) return study.topoOutsideSurveyFee;
    if (item == TopoItem::OutsidePolygonometry) return study.topoOutsidePointsFee;
    return study.topoInsideFees[NumberFrom(TopoItem::InsideSurvey200, item)];
}

}  // namespace

Single TopoQuantity(const StudyBlock& study, TopoItem item) {
    return QuantityField(study, item);
}

Single TopoFee(const StudyBlock& study, TopoItem item) {
    return FeeField(study, item);
}

double SumOfTopoFees(const StudyBlock& study, std::span<const TopoItem> items) {
    Unrounded sum = 0;
    for (const TopoItem item : items) sum += TopoFee(study, item);
    return sum;
}

void PriceTopoItem(StudyBlock& study, TopoItem item, Single quantity) {
    QuantityField(study, item) = quantity;
    FeeField(study, item) = RoundToUnit(topoRates[item] * study.lambda * quantity);
}

void ClearTopoItems(StudyBlock& study, std::span<const TopoItem> items) {
    for (const TopoItem item : items) PriceTopoItem(study, item, 0);
}

void ClearTopography(StudyBlock& study) {
    ClearTopoItems(study, outsideTopoItems);
    ClearTopoItems(study, insideTopoItems);
    ClearFeeAmounts(study[StudyKind::Topographical]);
}

}  // namespace zu
