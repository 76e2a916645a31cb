#include "core/menu/analytic_budget_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/study/budgets.h"
#include "core/lib/ui/questions.h"
#include "core/menu/budget_guard.h"
#include "core/menu/budget_rules.h"

namespace zu::menu {
namespace {

/// Returns false, after saying why, when the special case takes no analytic budget.
bool AdmitSpecialCase(Console& console, SpecialCase specialCase) {
    switch (specialCase) {
    case SpecialCase::ChangeOfUse: ExplainChangeOfUseBudget(console); return false;
    case SpecialCase::ModificationSameArea:
        console.tone();
        console.waitForEnter(sameAreaRefusal);
        return false;
    case SpecialCase::Law1337:
        console.tone();
        console.line(u" Εφόσον πρόκειται για νομιμοποίηση με τον Ν1337/83 είναι απαραίτητο");
        console.waitForEnter(u" να δώσετε το εμβαδόν του αυθαιρέτου (επιλογή 13)  ");
        return false;
    default: return true;
    }
}

std::optional<Single> AskBudget(Console& console) {
    for (;; console.clear()) {
        console.line();
        const Text answer = console.askNumberLine(u" ΔΩΣΤΕ   ΟΛΙΚΟ   ΑΝΑΛΥΤΙΚΟ  ΠΡΟΥΠΟΛΟΓΙΣΜΟ : ");
        if (IsBlank(answer)) return std::nullopt;
        const auto budget = ParseNumber(answer, notNegative);
        const bool valid = budget && IsWhole(*budget);
        if (valid && !IsUnlikelyBudget(*budget)) return budget;
        console.tone();
        if (valid && console.confirm(u" ΕΙΣTΑΙ BEBAIOI; 1/0:")) return budget;
    }
}

}  // namespace

void AnalyticBudgetScreen(Console& console, StudyBlock& study) {
    console.clear();
    if (!AdmitSpecialCase(console, study.specialCase)) return;
    if (study.areaBudget != 0 && !ConfirmBudgetReset(console, study)) return;

    const auto budget = AskBudget(console);
    if (!budget || *budget == study.budget) return;
    study.budget = *budget;
    if (study.budget == 0) return;
    study.workDayWages = AskDayWages(console);
    ClearFeesAfterBudget(study);
}

}  // namespace zu::menu
