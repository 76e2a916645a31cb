/*
 * Runs the dialogue in which fees are asked for, cancelled and raised to the minimum. Each round
 * refreshes the programming fee, draws the table and passes one answer down: first the special
 * answers, then the fee codes, which either add a fee or cancel one. The handlers change the study
 * and report whether to stay or leave, and the next drawing shows the result.
 */
#include "core/split/fee_table.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"
#include "core/lib/ui/questions.h"
#include "core/split/budget_screen.h"
#include "core/split/fee_formulas.h"
#include "core/split/fee_rules.h"
#include "core/split/fee_table_screen.h"
#include "core/split/topo_screens.h"

namespace zu::split {
namespace {

enum class Next { Stay, Leave };

constexpr TextView belowMinimumWarning = u" ΠΡΟΣΟΧΗ:Το σύνολο αμοιβών δεν υπερβαίνει το 5000 χ λ .";
// Ties the figure quoted in the Greek text to the constant, so that one cannot be changed without
// the other.
static_assert(StatesFigures(belowMinimumWarning, {minimumFeeInLambdas}));

Next Refuse(Console& console) {
    console.tone();
    return Next::Stay;
}

Next RefuseAt(Console& console, int row, int column, TextView reason) {
    console.tone();
    console.moveTo(row, column);
    console.waitForEnter(reason);
    return Next::Stay;
}

/// The letter is Latin or Greek, capital or small.
bool CancelsProgramming(TextView answer) {
    return answer == u"X" || answer == u"Χ" || answer == u"x" || answer == u"χ";
}

// The code must hold a kind, which the caller has checked. The tests run from the fee already
// present to the missing budget, and the fee is computed once all of them have passed.
Next AddFee(Console& console, StudyBlock& study, const FeeCode& code) {
    const StudyKind kind = *code.kind;
    const bool topographic = kind == StudyKind::Topographical;
    // A fee has to be cancelled before it is asked for again. The topographic one may be reopened,
    // since its menu edits the items behind it.
    if (!topographic && study[kind].hasFee()) return Refuse(console);
    // Depends on the order of the enumeration: the kinds after the static study are refused for a
    // survey.
    if (study.specialCase == SpecialCase::Survey && kind > StudyKind::Static) {
        return RefuseAt(console, feeTablePromptRow, 1,
                        u" Η αποτύπωση νοείται σε αρχιτεκτονικά ή στατικά μόνον! ");
    }
    if (IsLegalisation(study.specialCase) && kind == StudyKind::Landscaping) {
        return RefuseAt(console, console.row(), 1,
                        u" Στην νομιμοποίηση δεν νοείται μελέτη διαμόρφωσης ακαλύπτου ! ");
    }
    // The fee formulas need λ above 0.
    if (study.lambda <= 0) {
        return RefuseAt(console, console.row(), 1,
                        u" Δώστε πρώτα τον συντελεστή λ στην επιλογή 4 του κεντρικού MENU ! ");
    }
    if (topographic) {
        TopoMenu(console, study);
        return Next::Stay;
    }
    if (kind == StudyKind::Landscaping && study[kind].kindBudget == 0) {
        console.tone();
        BudgetScreenForLandscaping(console, study);
        // The budget screen takes over from here, so the fee table ends instead of drawing itself
        // again.
        return Next::Leave;
    }
    if (study[kind].kindBudget < 0) return Refuse(console);
    ComputeKindFee(study, kind, code.withStudy, code.withSupervision);
    return Next::Stay;
}

Next TakeCode(Console& console, StudyBlock& study, Single value) {
    const auto code = ReadFeeCode(value);
    if (!code) return Refuse(console);
    // Cancelling the architectural fee also lifts the cancellation of the programming fees. It
    // stands before the refusals, so it works when there is no architectural fee to cancel.
    if (code->cancel && code->kind == StudyKind::Architectural) study.programmingCancelled = false;
    if (study.demolition) return RefuseAt(console, 10, 35, u" Η κατεδάφιση έχει μόνον αμοιβή επίβλεψης !");
    if (!code->kind) return Refuse(console);
    if (!code->cancel) return AddFee(console, study, *code);
    if (!study[*code->kind].hasFee()) return Refuse(console);
    CancelKindFee(study[*code->kind]);
    return Next::Stay;
}

/// Fees that are raised to the minimum are shown once more.
Next Leave(Console& console, StudyBlock& study) {
    if (!IsBelowMinimumFee(study)) return Next::Leave;
    console.tone();
    console.lineAt(feeTablePromptRow, 1, belowMinimumWarning);
    // The adjustment runs after a yes. If it finds no study fee to take the remainder, the table
    // is left just as after a no.
    return console.confirm(u" Να προσαρμόσω τις αμοιβές; 1/0:") && MinimumFeeAdjustment(study) ? Next::Stay
                                                                                               : Next::Leave;
}

Next Answer(Console& console, StudyBlock& study, TextView answer) {
    // Without programming fees the letter has nothing to cancel and is read like any other answer.
    if (CancelsProgramming(answer) && ProgrammingFees(study).total() != 0) {
        study.programmingCancelled = true;
        return Next::Stay;
    }
    if (IsEmptyOrZero(answer)) return Leave(console, study);
    // Fees raised to the minimum no longer follow from their budgets one by one, so a new code is
    // not mixed with them. The user first clears them or leaves.
    if (study.feesCapped) {
        return ConfirmFeeReset(console, study, budgetedStudyKinds) ? Next::Stay : Next::Leave;
    }
    return TakeCode(console, study, NumericValue(answer));
}

}  // namespace

void FeeTable(Console& console, StudyBlock& study) {
    do {
        // Must come before the drawing, which shows the programming row according to these fees.
        ComputeProgrammingFee(study);
        DrawFeeTable(console, study);
    } while (Answer(console, study, console.ask(u" ΕΚΛΟΓΗ : ")) == Next::Stay);
}

}  // namespace zu::split
