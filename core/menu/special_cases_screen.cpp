/*
 * Asks which special case the study falls under, applies it and returns the program to go on with.
 * A change of use is handed over to its own screen. The other cases may first require the budget
 * to be given up, then are set, and the two modifications also take a budget of their own. An
 * empty answer, or a refusal to give up the budget, returns to the menu with the special case
 * unchanged.
 */
#include "core/menu/special_cases_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/menu/budget_guard.h"
#include "core/menu/change_of_use_screen.h"
#include "core/menu/work_rules.h"

namespace zu::menu {
namespace {

std::optional<SpecialCase> AskSpecialCase(Console& console) {
    for (;;) {
        console.clear();
        console.lines({
            u"",
            u" ΕΙΔΙΚΕΣ ΠΕΡΙΠΤΩΣΕΙΣ",
            u" -------------------",
            u"",
            u" 1  ΑΠΟΤΥΠΩΣΗ ΥΠΑΡΧΟΝΤΟΣ",
            u" 2  ΑΛΛΑΓΗ ΧΡΗΣΗΣ",
            u" 3  ΝΟΜΙΜΟΠΟΙΗΣΗ ΠΡΟ ΤΟΥ 1955",
            u" 4  ΤΡΟΠΟΠΟΙΗΣΗ ΜΕΛΕΤΗΣ ΧΩΡΙΣ ΑΥΞΗΣΗ ΕΜΒΑΔΟΥ",
            u" 5  ΤΡΟΠΟΠΟΙΗΣΗ ΜΕΛΕΤΗΣ   ΜΕ  ΑΥΞΗΣΗ ΕΜΒΑΔΟΥ",
            u" 6  ΑΛΛΑΓΗ ΕΠΙΒΛΕΠΟΝΤΟΣ ΜΗΧΑΝΙΚΟΥ",
            u"",
            u" 7  ΑΚΥΡΩΣΗ ΕΙΔΙΚΩΝ ΜΕΛΕΤΩΝ",
            u"",
            u" 8  ΝΟΜΙΜΟΠΟΙΗΣΗ ΜΕ ΤΟΝ Ν 1337/83  (Εισαγωγή διαφόρων παραμέτρων)",
            u" 9  ΑΥΘΑΙΡΕΤΑ ΜΕ ΤΟ Π.Δ.267 ΦΕΚ 195 21-8-1998",
            u"",
            u" <ENTER> = Επιστροφή στο κεντρικό MENU",
            u"",
        });
        const Text answer = console.ask(u" ΕΚΛΟΓΗ:");
        if (answer.empty()) return std::nullopt;
        // The numbers on the screen are the values of SpecialCase up to 9. Answer 7, the
        // cancelling one, comes back like any other choice, so it goes through the same budget
        // question.
        if (const auto chosen = ItemOf(answer, SpecialCase::Decree267)) return chosen;
        console.tone();
    }
}

Single AskModificationBudget(Console& console) {
    for (;;) {
        console.line(DashLine(Program::Menu));
        const Single budget = console.askNumber(u" Δώστε προϋπολογισμό για την τροποποίηση μελέτης :");
        // The question repeats until an acceptable amount is typed; there is no answer that skips
        // it.
        if (IsAmount(budget)) return budget;
        console.tone();
    }
}

}  // namespace

Program SpecialCasesScreen(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    const auto chosen = AskSpecialCase(console);
    if (!chosen) return Program::Menu;
    const Settings kept = office.settings.read();
    // Leaves before the budget question and SetSpecialCase below, so the change of use screen has
    // to see to both.
    if (chosen == SpecialCase::ChangeOfUse) return ChangeOfUseScreen(console, study, kept);

    // The fines of an unauthorised building are worked out from the areas already given.
    const bool keepsBudget = chosen == SpecialCase::Law1337 || chosen == SpecialCase::Decree267;
    // Either budget alone is enough to ask. With both at 0 nothing would be lost, and the case is
    // set directly.
    if (!keepsBudget && (study.areaBudget != 0 || study.budget != 0)) {
        console.clear();
        if (!ConfirmBudgetReset(console, study)) return Program::Menu;
    }
    SetSpecialCase(study, *chosen, kept);
    if (chosen == SpecialCase::ModificationSameArea || chosen == SpecialCase::ModificationMoreArea) {
        // Asked after SetSpecialCase, so the amount is entered with the new case already in force.
        SetModificationBudget(study, AskModificationBudget(console));
    }
    // Both cases that keep the budget differ here: Law1337 goes on to the Legal program, Decree267
    // back to the menu.
    return chosen == SpecialCase::Law1337 ? Program::Legal : Program::Menu;
}

}  // namespace zu::menu
