#include "dues/dues/owner_exemption_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/exemptions.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

Single AskExemption(Console& console, const StudyBlock& study) {
    for (;;) {
        console.lines({
            u"",
            u" ΑΠΑΛΛΑΓΗ ΚΡΑΤΗΣΕΩΝ ΙΔΙΟΚΤΗΤΟΥ",
            u" -----------------------------",
            u" ΠΡΟΣΟΧΗ",
            u" Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προυπολογισμό του έργου,",
        });
        console.line(u" δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προυπολογισμού (σε ", CurrencyLabel(study),
                     u")");
        const Single amount =
            console.askNumber(u" για το οποίο ο ιδιοκτήτης απαλλάσσεται από τις κρατήσεις : ");
        if (IsOwnerExemptionAllowed(study, amount)) return amount;
        console.tone();
    }
}

}  // namespace

void OwnerExemptionScreen(Console& console, StudyBlock& study) {
    if (study.ownerExemption != 0) {
        study.ownerExemption = 0;
        study.municipalityDue = study.khDue = true;
        return;
    }
    console.clear();
    SetOwnerExemption(study, AskExemption(console, study));
}

}  // namespace zu::dues
