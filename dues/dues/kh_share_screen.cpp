#include "dues/dues/kh_share_screen.h"

#include "core/lib/office/dash_line.h"
#include "core/lib/ui/questions.h"
#include "dues/dues/wording.h"

namespace zu::dues {

void KhShareScreen(Console& console, StudyBlock& study) {
    console.clear();
    console.line();
    study.khMunicipalityPercent =
        AskKhShare(console, DashLine(Program::Dues), u" ΠΟΣΟΣΤΟ % ΤΟΥ ΚΗ ΥΠΕΡ ΔΗΜΟΥ = ",
                   u" Δώστε το ποσοστό σε εκατοστιαίες μονάδες.");
    if (study.khMunicipalityPercent == 0) return;
    study.municipalityDue = study.khDue = true;
    if (study.ownerExemption == wholeBudgetExempt) study.ownerExemption = 0;
}

}  // namespace zu::dues
