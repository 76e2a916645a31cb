/*
 * Warns before a budget is lost and refuses changes to that of a change of use. ConfirmBudgetReset
 * does the clearing itself, so a caller that gets true goes on with an emptied study, and one that
 * gets false finds its budget untouched.
 */
#include "core/menu/budget_guard.h"

#include "core/menu/budget_rules.h"

namespace zu::menu {

bool ConfirmBudgetReset(Console& console, StudyBlock& study) {
    console.tone();
    console.lines({
        u"",
        u" ΠΡΟΣΟΧΗ",
        u" -------",
        u" Εχει ήδη δοθεί ο προϋπολογισμός.",
        u" Με  την  αλλαγή   που   επιχειρείτε  τώρα,",
        u" θα πρέπει να ξαναδώσετε τον προϋπολογισμό.",
        u"",
    });
    if (!console.confirm(u" NA ΠΡΟΧΩΡΗΣΩ ΣΤΗΝ ΑΛΛΑΓΗ; 1/0:")) return false;
    if (study.demolition) console.tone();  // as whenever a demolition's budget is to be shared out
    ResetBudget(study);
    return true;
}

void ExplainChangeOfUseBudget(Console& console) {
    console.tone();
    console.clear();
    console.waitForEnter(u" Στην αλλαγή χρήσης δώστε τον προϋπολογισμό μέσω της επιλογής 9 (και μετά 2)");
}

}  // namespace zu::menu
