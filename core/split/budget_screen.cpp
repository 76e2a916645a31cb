/*
 * Shows how the building's budget is divided among the kinds of study and lets the user change the
 * parts. Each round redraws the table from the study, reads one answer and edits a single kind or
 * brings back the default shares. The rules that change the study are in the partial budget
 * functions; here the input is checked and the loss of fees is confirmed. A refusal to lose fees
 * ends the screen, while a mistyped answer sounds a tone and asks again.
 */
#include "core/split/budget_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/budgets.h"
#include "core/lib/ui/questions.h"
#include "core/lib/ui/study_lines.h"
#include "core/split/partial_budget_rules.h"

namespace zu::split {
namespace {

/// The topographical study has no budget, and its number stands for the default shares.
constexpr TextView defaultSharesAnswer = u"15";

void DrawAreaReminder(Screen& screen, const StudyBlock& study) {
    const auto amount = [&](int row, TextView label, Single budget) {
        screen.writeAt(row, 49, label, Picture(u"#########", budget));
    };
    screen.writeAt(2, 47, u"------- Υ Π Ο Μ Ν Η Σ Η ");
    screen.writeAt(3, 46, u"Α Ν Α Λ Υ Σ Η Σ   ΠΡΟΥΠΟΛΟΓΙΣΜΟΥ");
    screen.writeAt(4, 46, u"--------------------------------");
    // These rows add up the budgets of spaces by use, not the budgets of the kinds of study in the
    // table beside them.
    amount(5, u"ΚΑΤΟΙΚΙΕΣ.......=", BudgetOf(study, residentialKinds));
    amount(6, u"ΚΑΤΑΣΤΗΜΑΤΑ.....=", study[SpaceKind::Shops].useBudget);
    amount(7, u"ΓΡΑΦΕΙΑ.........=", study[SpaceKind::Offices].useBudget);
    amount(8, u"ΥΠΟΓ-PIL-ΗM.ΧΩΡ.=", study[SpaceKind::Auxiliary].useBudget);
    amount(9, u"ΕΙΔ. ΧΡΗΣΕΙΣ....=", BudgetOf(study, specialSpaceKinds));
    amount(10, u"ΠΡΟΣ. ΑΝΑΛΥΤ....=", study[SpaceKind::AdditionalBudget].useBudget);
    screen.writeAt(11, 58, u"-----------------");
    screen.writeAt(12, 58, u"ΣΥΝΟΛΟ=", Picture(u"##########", study.budget));
}

void DrawKind(Screen& screen, const StudyBlock& study, StudyKind kind) {
    if (kind == StudyKind::Topographical) {
        return screen.line(u" 15 Κατανομή σύμφωνα με τις γενικές προδιαγραφές");
    }
    screen.write(KindLabel(kind), Picture(u"#########", study[kind].kindBudget));
    // A kind without a default share gets no percentage. A share of 0.15 is shown as 15%.
    if (defaultBudgetShares[kind] != 0) {
        screen.writeAt(screen.row(), 37, Picture(u"###%", 100 * defaultBudgetShares[kind]));
    }
    screen.line();
}

void Draw(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({u"    ΕΙΔΟΣ ΜΕΛΕΤΗΣ       ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ", DashLine(Program::Split)});
    for (const StudyKind kind : allStudyKinds) DrawKind(screen, study, kind);
    screen.line(u" <ENTER> = Επιστροφή στο κεντρικό MENU");
    if (study.areaBudget != 0) DrawAreaReminder(screen, study);
    // The reminder is written at fixed positions on the right and moves the cursor, so the prompts
    // need it put back below the table.
    screen.moveTo(20);
}

void OpenSpaceDialog(Console& console, StudyBlock& study) {
    // Enter alone keeps the value shown, but that value must pass the range too. With a present
    // coverage of 300 and a plot just changed to 250, Enter is refused until a coverage of at most
    // 250 is typed.
    const auto ask = [&](TextView label, Single present, NumberRange range) {
        for (;;) {
            const Single area =
                console.askValue(label, Picture(u"#####.##", present), u"      ΝΕΑ ΤΙΜΗ (M2) : ")
                    .value_or(present);
            if (range.holds(area)) return area;
            console.tone();
        }
    };
    // The building covers no more than its plot, so the open space is never below 0.
    const Single plotArea = ask(u" ΕΜΒΑΔΟΝ ΟΙΚΟΠΕΔΟΥ.............=", PlotArea(study), notNegative);
    const Single builtCoverage =
        ask(u" ΠΡΑΓΜΑΤΟΠΟΙΟΥΜΕΝΗ  ΚΑΛΥΨΗ.....=", study.builtCoverage, {.least = 0, .most = plotArea});
    const Single maxCoverage = ask(u" ΜΕΓΙΣΤΗ ΕΠΙΤΡΕΠΟΜΕΝΗ ΚΑΛΥΨΗ...=", study.maxCoverage, notNegative);

    // The pricing runs on a copy, so a result outside the number range leaves the study as it was,
    // including its coverages.
    StudyBlock priced = study;
    priced.builtCoverage = builtCoverage;
    priced.maxCoverage = maxCoverage;
    PriceOpenSpace(priced, plotArea);
    if (!NumberRange().holds(priced[StudyKind::Landscaping].kindBudget)) return console.tone();
    study = priced;
}

// Returns nothing when the user gives no number, which leaves the budget alone. A fraction is
// refused outright, while a whole but unlikely amount is accepted once the user confirms it.
std::optional<Single> NewPartialBudget(Console& console) {
    for (;;) {
        const auto typed = console.askValueIn(notNegative, u" ΔΩΣΤΕ ΝΕΟΝ  ΠΡΟΥΠΟΛΟΓ. = ");
        if (!typed) return std::nullopt;
        const Single budget = *typed;
        const bool valid = IsWhole(budget);
        if (valid && !IsUnlikelyBudget(budget)) return budget;
        console.tone();
        if (valid && console.confirm(u"ΣΩΣΤΑ; 1/0:")) return budget;
    }
}

// These two return false when the user would rather keep the fees, which ends the screen.

bool EditKind(Console& console, StudyBlock& study, StudyKind kind) {
    // With a price per m² the landscaping budget is worked out from the plot instead of typed.
    // That path asks for no fee reset, as the pricing clears the fee amounts of landscaping alone.
    if (kind == StudyKind::Landscaping && CanPriceOpenSpace(study)) {
        OpenSpaceDialog(console, study);
    } else if (const auto budget = NewPartialBudget(console)) {
        // The question comes after a number has been given, so backing out of the input costs no
        // fees and keeps the screen open.
        if (!ConfirmFeeReset(console, study, allStudyKinds)) return false;
        SetPartialBudget(study, kind, *budget);
    }
    return true;
}

bool ShareOutAgain(Console& console, StudyBlock& study) {
    if (study.demolition) console.tone();
    // With the default shares already in place there is nothing to change, so the user is not
    // asked to give up any fees.
    if (HasDefaultPartialBudgets(study)) return true;
    if (!ConfirmFeeReset(console, study, allStudyKinds)) return false;
    RestoreDefaultPartialBudgets(study);
    return true;
}

}  // namespace

void BudgetScreen(Console& console, StudyBlock& study) {
    for (;;) {
        Draw(console, study);
        const Text answer = console.ask(u" ΔΩΣΤΕ AA = ");
        if (IsEmptyOrZero(answer)) return;
        // This test comes before the search for a kind, because 15 is also the number of the
        // topographical study and would otherwise be taken as a request to edit it.
        if (answer == defaultSharesAnswer) {
            if (!ShareOutAgain(console, study)) return;
        } else if (const auto kind = ItemOf(answer, allStudyKinds.back())) {
            if (!EditKind(console, study, *kind)) return;
        } else {
            console.tone();
        }
    }
}

void BudgetScreenForLandscaping(Console& console, StudyBlock& study) {
    Draw(console, study);
    console.line(u" ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΑΚΑΛΥΠΤΟY ΧΩΡΟY=0");
    // After the landscaping budget the user goes on in the ordinary screen, unless they chose to
    // keep the fees.
    if (EditKind(console, study, StudyKind::Landscaping)) BudgetScreen(console, study);
}

}  // namespace zu::split
