/*
 * Collects the amounts of a change of use in a numbered table and hands them to ApplyChangeOfUse.
 * Each pass of the loop redraws the table, reads an item and edits the study directly, so an
 * accepted amount shows at the next drawing. The loop ends by going on to the menu, once the
 * required amounts are there, or by going back to the intro. A budget that stands without a fee
 * for the old use has to be given up before the table opens.
 */
#include "core/menu/change_of_use_screen.h"

#include <cmath>

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"
#include "core/menu/budget_guard.h"
#include "core/menu/work_rules.h"

namespace zu::menu {
namespace {

constexpr TextView alterationSurchargeLine = u" μάλιστα με προσαύξηση 50% (λόγω διαρυθμίσεων.)";
// The surcharge is held as a percentage, so it is compared with the text as it stands, 50 with
// 50%, without the factor of 100 that a share would need.
static_assert(StatesFigures(alterationSurchargeLine, {alterationSurchargePercent}));
constexpr TextView oldUseLine = u" αυτών αμοιβών + το 15% της αμοιβής για την παλαιά χρήση. Το άθροισμα";
static_assert(StatesFigures(oldUseLine, {oldUsePercent}));

// The values are the numbers printed in the table, so Alterations is 2 and StartAgain is 5. The
// last one is also the bound given to ItemOf, so a new item needs its line in Draw and, at the
// end, a new bound.
enum class Item { Difference = 1, Alterations, OldUseFee, Proceed, StartAgain };

void Draw(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({
        u" ΥΠΟΜΝΗΜΑ",
        u" --------",
        u" Για την αλλαγή χρήσης, πρέπει να ακολουθήσετε την εξής διαδικασία:",
        u" Καθορίστε τον προϋπολογισμό της παλαιάς χρήσης (έστω Π1) και την",
        u" αντίστοιχη αμοιβή αρχιτεκτονικής μελέτης (έστω Α).",
        u" Στην συνέχεια καθορίστε τον προϋπολογισμό της νέας χρήσης (έστω Π2).",
        u" Υπολογίστε τέλος την διαφορά: Π = Π2 - Π1.",
        u" Αν Π <= 0 η μελέτη θεωρείται αποτύπωση υπάρχοντος (ειδική περίπτωση Νο 1).",
        u" Αν Π > 0 τότε ενημερώστε κατάλληλα της τιμές του παρακάτω πίνακα:",
        u"",
        u" ΠΕΡΙΠΤΩΣΗ ΑΛΛΑΓΗΣ ΧΡΗΣΗΣ",
        DashLine(Program::Menu),
    });
    screen.line(u" 1   ΔΙΑΦΟΡΑ ΠΡΟΥΠΟΛΟΓΙΣΜΟΥ ΠΑΛΑΙΑΣ ΑΠΟ ΝΕΑ ΧΡΗΣΗ.......... Π =", study.budget);
    screen.line(u" 2   ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΕΡΓΑΣΙΩΝ ΔΙΑΡΥΘΜΙΣΕΩΝ (αν προβλέπονται) Δ =", study.modificationBudget);
    // EditAlterations sets the day-wages to 0 when there are no alterations, so there is nothing
    // to show then.
    if (study.modificationBudget != 0) {
        screen.line(u"   Ημερομίσθια που αντιστοιχούν στις εργασίες διαρυθμίσεων ΗΜ =", study.workDayWages);
    }
    screen.line(u" 3   ΑΜΟΙΒΗ ΑΡΧΙΤΕΚΤΟΝΙΚΗΣ ΜΕΛΕΤΗΣ ΤΗΣ ΠΑΛΑΙΑΣ ΧΡΗΣΗΣ...... Α =", study.oldUseArchitectFee);
    screen.lines({
        DashLine(Program::Menu),
        u" 4 = ΠΡΟΧΩΡΑ ΜΕ ΑΥΤΑ ΤΑ ΣΤΟΙΧΕΙΑ",
        u" 5 = ΑΚΥΡΩΣΗ ΔΙΑΔΙΚΑΣΙΑΣ (μηδενισμός όλων των στοιχείων και επανεκκίνηση)",
        u"",
    });
}

/// An empty answer keeps the amount. Returns false when the answer is refused.
bool EditAmount(Console& console, TextView prompt, Single& amount, double highest = HUGE_VAL) {
    const Text answer = console.askNumberLine(prompt);
    // The present amount stands in for a blank answer and goes through the same tests as a typed
    // one. An answer of 0.5 is refused, since an amount is 0 or at least 1; with a highest of
    // 1e10, so is 2e10. The default highest sets no upper limit.
    const auto value = ValueOf(answer, amount);
    if (!value || !IsAmount(*value) || *value > highest) {
        console.tone();
        return false;
    }
    amount = *value;
    return true;
}

// The day-wages follow the amount: a refused amount leaves both as they were, an amount of 0
// clears the day-wages, and any other asks for them. When that question gives no value, the
// earlier day-wages stay.
void EditAlterations(Console& console, StudyBlock& study) {
    if (!EditAmount(console, u" ΔΩΣΤΕ ΠΡΟΥΠΟΛΟΓΙΣΜO ΔΙΑΡΥΘΜΙΣΕΩΝ :", study.modificationBudget)) return;
    if (study.modificationBudget == 0) {
        study.workDayWages = 0;
        return;
    }
    if (const auto dayWages =
            console.askValueIn(notNegative, u" ΔΩΣΤΕ ΚΑΙ ΤΟΝ ΑΝΤΙΣΤΟΙΧΟ ΑΡΙΘΜΟ ΗΜΕΡΟΜΙΣΘΙΩΝ : ")) {
        // Part of a day is dropped, so 12.7 is stored as 12.
        study.workDayWages = std::floor(*dayWages);
    }
}

void ExplainAlterations(Console& console) {
    console.clear();
    console.lines({
        u"                         ΥΠΟΜΝΗΜΑ",
        u"                         --------",
        u"   Η αμοιβή μελέτης αρχιτεκτονικών που αντιστοιχεί στον προϋπολογισμό",
        u" διαρυθμίσεων, υπολογίζεται από το πρόγραμμα ανεξάρτητα από",
        u" την αμοιβή μελέτης που αντιστοιχεί στην διαφορά προϋπολογισμών και",
        alterationSurchargeLine,
        u" Η ολική αμοιβή αρχιτεκτονικής μελέτης είναι το άθροισμα των δύο",
        oldUseLine,
        u" αυτό υπολογίζεται αυτόματα από το πρόγραμμα.",
        u"   Οσον αφορά την αμοιβή επίβλεψης, αυτή υπολογίζεται μόνον στον ",
        u" προϋπολογισμό διαρυθμίσεων.    ",
        u"   Σημειώστε επίσης οτι ο προϋπολογισμός διαρυθμίσεων θεωρείται",
        u" εδώ οτι αφορά ΜΟΝΟΝ αρχιτεκτονικές εργασίες.",
        u" Εάν οι εργασίες διαρυθμίσεων επεκτείνονται και σε θέματα ",
        u" στατικής ή μηχανολογικών εγκαταστάσεων, τότε για τον καθορισμό",
        u" των σχετικών αμοιβών, οι διαρυθμίσεις πρέπει να δοθούν ανεξάρτητα",
        u" από την αλλαγή χρήσης.",
        u"",
    });
    console.waitForEnter(u" ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΣΥΝΕΧΙΣΕΤΕ      ");
}

/// Returns false while an amount is missing.
bool Proceed(Console& console, StudyBlock& study, const Settings& kept) {
    // The alterations may be 0, but not the difference or the fee for the old use. Returning false
    // keeps the user at the table with the amounts typed so far.
    if (study.budget == 0 || study.oldUseArchitectFee == 0) {
        console.tone();
        console.line(u" ΔΕΝ ΕΝΗΜΕΡΩΣΑΤΕ ΠΛΗΡΩΣ ΤΟΝ ΑΝΩΤΕΡΩ ΠΙΝΑΚΑ !  ");
        console.line(u" Για να προχωρήσετε πρέπει απαραιτήτως να έχετε δώσει διαφορά προϋπολογισμών");
        console.waitForEnter(u" και αμοιβή αρχιτεκτονικών για την παλαιά χρήση. Δώστε <ENTER>   ");
        return false;
    }
    // Only a notice, with no way to refuse: after <ENTER> the change of use is applied.
    if (HasFees(study)) {
        console.tone();
        console.line(u" ΥΠΟΜΝΗΜΑ");
        console.waitForEnter(u" Πρέπει να ξαναδώσετε τις αμοιβές  ");
    }
    if (study.modificationBudget != 0) ExplainAlterations(console);
    ApplyChangeOfUse(study, kept);
    return true;
}

}  // namespace

Program ChangeOfUseScreen(Console& console, StudyBlock& study, const Settings& kept) {
    const bool hasBudget = study.budget != 0 || study.modificationBudget != 0 || study.areaBudget != 0;
    // A fee for the old use marks a change of use already begun, so the table opens with its
    // amounts in place. Without one, a budget of any of the three sorts above has to be reset
    // first, and a refusal leads back to the menu with the study unchanged.
    if (hasBudget && study.oldUseArchitectFee == 0) {
        console.clear();
        if (!ConfirmBudgetReset(console, study)) return Program::Menu;
    }
    for (;;) {
        Draw(console, study);
        const auto item = ItemOf(console.ask(u" ΕΚΛΟΓΗ : "), Item::StartAgain);
        if (!item) {
            console.tone();
            continue;
        }
        switch (*item) {
        case Item::Difference: EditAmount(console, u" ΔΩΣΤΕ ΔΙΑΦΟΡΑ ΠΡΟΥΠΟΛΟΓΙΣΜΩΝ :", study.budget); break;
        case Item::Alterations: EditAlterations(console, study); break;
        case Item::OldUseFee:
            EditAmount(console, u" ΔΩΣΤΕ ΑΜΟΙΒΗ ΑΡΧΙΤΕΚΤΟΝΙΚΩΝ ΠΑΛΑΙΑΣ ΧΡΗΣΗΣ :", study.oldUseArchitectFee,
                       1e10);
            break;
        case Item::Proceed:
            if (Proceed(console, study, kept)) return Program::Menu;
            break;
        case Item::StartAgain: return Program::Intro;
        }
    }
}

}  // namespace zu::menu
