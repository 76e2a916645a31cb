#pragma once

#include "core/lib/study/study_block.h"

namespace zu::table {

/// The phases of a construction, between which IKA divides the day-wages.
enum class Phase { ExcavationAndFrame = 1, Walls, Plasters, Floors, Paints, OtherWorks };

using ByPhase = NumberedTable<Single, 6, Phase>;

inline constexpr IkaCategoryTable<ByPhase> phaseShares = {{{
    {{0.30, 0.15, 0.22, 0.16, 0.11, 0.06}},
    {{0.41, 0.10, 0.15, 0.21, 0.07, 0.06}},
    {{0.62, 0.06, 0.08, 0.11, 0.04, 0.09}},
    {{0.32, 0.14, 0.21, 0.16, 0.11, 0.06}},
    {{0.75, 0.05, 0.07, 0.07, 0.04, 0.02}},
    {{0.56, 0.07, 0.12, 0.16, 0.04, 0.05}},
    {{0.82, 0, 0, 0, 0, 0.18}},
    {{0.83, 0, 0, 0, 0, 0.17}},
    {{0, 0, 0, 0, 0, 1}},
    {{0, 0, 0, 0, 0, 1}},
}}};

/// The whole day-wages of each phase, over all categories. In each category the last phase takes what the
/// rounding leaves, and where that is less than nothing, the largest phase gives up the difference.
ByPhase PhaseTotals(const StudyBlock& study);

}  // namespace zu::table
