#pragma once

#include <span>

#include "core/lib/study/study_block.h"

namespace zu {

/// The items of the topographic fee. A plot is priced either outside the town plan or inside it.
enum class TopoItem {
    OutsideSurvey = 1,
    OutsidePolygonometry,
    InsideSurvey200,
    InsideSurvey500,
    Neighbours200,
    Neighbours500,
    InsidePolygonometry,
    BuildingLine,
};

template <typename Row>
using TopoItemTable = NumberedTable<Row, 8, TopoItem>;

inline constexpr auto outsideTopoItems =
    enumeratorsBetween<TopoItem::OutsideSurvey, TopoItem::OutsidePolygonometry>;
inline constexpr auto insideTopoItems = enumeratorsBetween<TopoItem::InsideSurvey200, TopoItem::BuildingLine>;

/// In λ for each stremma or each point.
inline constexpr TopoItemTable<Single> topoRates = {{412, 260, 1617, 1265, 879, 546, 390, 104}};

constexpr bool IsCountedInPoints(TopoItem item) {
    return item == TopoItem::OutsidePolygonometry || item >= TopoItem::InsidePolygonometry;
}

/// Stremmata or points.
Single TopoQuantity(const StudyBlock& study, TopoItem item);
Single TopoFee(const StudyBlock& study, TopoItem item);
double SumOfTopoFees(const StudyBlock& study, std::span<const TopoItem> items);

/// Stores a quantity with its fee.
void PriceTopoItem(StudyBlock& study, TopoItem item, Single quantity);
void ClearTopoItems(StudyBlock& study, std::span<const TopoItem> items);
/// Clears every item, and the topographic fee with them.
void ClearTopography(StudyBlock& study);

}  // namespace zu
