#pragma once

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

namespace zu::menu {

/// Warns that a change will cost the budget already given, and on "1" clears it. Returns false when the
/// user refuses.
[[nodiscard]] bool ConfirmBudgetReset(Console& console, StudyBlock& study);

/// The refusal of every option that would touch the budget of a change of use.
void ExplainChangeOfUseBudget(Console& console);

inline constexpr TextView sameAreaRefusal = u" Εχετε ζητήση τροποποίηση μελέτης χωρίς αύξηση εμβαδού !";

/// An amount that the user types is 0, or 1 at least.
inline bool IsAmount(Single value) {
    return value == 0 || value >= 1;
}

}  // namespace zu::menu
