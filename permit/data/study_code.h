#pragma once

#include <optional>

#include "core/lib/study/study_block.h"

// A study code names a duty for an engineer. Its whole part is the kind of study, or 17 for the
// reinforced-concrete construction; .1 is the study alone and .2 the supervision alone. A negative code
// takes the duty away from whoever has it.

namespace zu::data {

enum class CodeRefusal {
    Malformed,
    DemolitionIsOnlySupervised,
    HeatingCostsAreNotSupervised,
    TopographyIsNotSupervised,
    SurveyHasNoSuchStudy,
};

/// Gives the duty to the engineer, as far as the kind of work has it. A refused code changes nothing.
[[nodiscard]] std::optional<CodeRefusal> AssignByCode(StudyBlock& study, Single code,
                                                      EngineerNumber engineer);

}  // namespace zu::data
