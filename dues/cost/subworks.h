#pragma once

#include "core/lib/study/study_block.h"

// The analysis of the minimum cost into the twenty sub-works of a construction.

namespace zu::cost {

inline constexpr int subworkCount = SubworkShares::size();
/// The shares are per mille, and the engineer's estimates must add up to the whole.
inline constexpr int wholeCost = 1000;

template <typename Row>
using BySubwork = NumberedTable<Row, subworkCount>;
template <typename Row>
using AnalysisGroupTable = NumberedTable<Row, 5, AnalysisGroup>;

/// The shares that the ministerial decision suggests. They leave a part of the cost to the engineer.
const SubworkShares& IndicativeShares(AnalysisGroup group);

int SumOfShares(const SubworkShares& shares);

/// Whether the study bills for an installation that the estimates give no share.
bool LacksHeatingShare(const StudyBlock& study);
bool LacksLiftShare(const StudyBlock& study);

/// Each cost in whole tens of euro. The last sub-work takes what the others leave, and where they leave
/// less than nothing, the largest of them gives up the difference.
BySubwork<Single> SplitIntoSubworks(Single minimumCost, const SubworkShares& estimates);

}  // namespace zu::cost
