#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "core/lib/study/study_block.h"

namespace zu {

/// The fees on which the engineers' fund draws, as the deposit note lists them.
struct TsmedeFees {
    /// Of the engineers who have a fee, by their numbers.
    std::vector<std::pair<EngineerNumber, Single>> engineers;
    /// Of the fees that none of them accounts for, where that is more than the rounding of the sums. It is
    /// below zero when more engineers design out of seat than the fees were given for.
    std::optional<Single> remainder;
};

/// `engineerCount` is the number of engineers in the engineers' file.
TsmedeFees TsmedeFeesOf(const StudyBlock& study, int engineerCount);

}  // namespace zu
