#pragma once

#include <span>

#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"

// Questions that more than one program asks.

namespace zu {

/// The tone, and " ΣΩΣΤΑ; 1/0:" about a value that looks unlikely.
[[nodiscard]] bool ConfirmUnusual(Console& console);

/// Fees that were scaled up to the minimum cannot change one by one. Where they were, this asks whether
/// to clear those of `kinds`, and clears them. Returns false when the user refuses.
[[nodiscard]] bool ConfirmFeeReset(Console& console, StudyBlock& study, std::span<const StudyKind> kinds);

inline constexpr TextView dayWagesQuestion = u" ΔΩΣΤΕ ΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΑΡΙΘΜΟ ΗΜΕΡΟΜΙΣΘΙΩΝ : ";

/// Asks for the day-wages that go with an analytic budget. An empty answer is 0, and 0 must be confirmed.
[[nodiscard]] Single AskDayWages(Console& console);

/// Explains the municipality's share of KH and asks for it: 0, or a percent above 1. `hint` answers a
/// share that was typed as a fraction.
[[nodiscard]] Single AskKhShare(Console& console, TextView dashLine, TextView question, TextView hint);

/// Asks below `dashLine` for the part of the budget exempt from KH, until the rule of the exemptions takes
/// it.
[[nodiscard]] Single AskKhExemptBudget(Console& console, const StudyBlock& study, TextView dashLine,
                                       TextView question);

/// Explains the owner's exemption and asks for it, until the rule of the exemptions takes it, explaining it
/// again below after each refusal. The note ends in `wholeBudgetLine` and `partLine`, which each menu words
/// in its own way.
[[nodiscard]] Single AskOwnerExemption(Console& console, const StudyBlock& study, TextView wholeBudgetLine,
                                       TextView partLine);

}  // namespace zu
