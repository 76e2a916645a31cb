#include "dues/dues/owner_exemption_screen.h"

#include <algorithm>

#include "core/lib/base/typed_number.h"
#include "core/lib/study/exemptions.h"
#include "dues/dues/dues_amounts.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

/// The owner can be let off no more than the budget that is charged.
Single AskExemption(Console& console, const StudyBlock& study) {
    constexpr Single smallest = 10;
    const double largest = std::min<double>(LargestOwnerExemption(study), TaxableBudget(study));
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
        if (amount == 0 || amount == wholeBudgetExempt || (amount >= smallest && amount <= largest)) {
            return amount;
        }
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
