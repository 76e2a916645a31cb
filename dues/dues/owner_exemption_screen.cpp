/*
 * Works as a switch: an exemption in force is lifted at once, and otherwise the typed answer
 * becomes the new one.
 */
#include "dues/dues/owner_exemption_screen.h"

#include "core/lib/study/contribution_choices.h"
#include "core/lib/study/exemptions.h"
#include "core/lib/ui/questions.h"
#include "dues/dues/wording.h"

namespace zu::dues {

void OwnerExemptionScreen(Console& console, StudyBlock& study) {
    if (study.ownerExemption != 0) return LiftOwnerExemption(study, ContributionMenu::Taxes);
    console.clear();
    // Put together at run time, because the currency named in the question depends on the study.
    const Text partLine = Text(u" δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προυπολογισμού (σε ") +
                          Text(CurrencyLabel(study)) + u")";
    SetOwnerExemption(
        study, AskOwnerExemption(console, study,
                                 u" Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προυπολογισμό του έργου,",
                                 partLine));
}

}  // namespace zu::dues
