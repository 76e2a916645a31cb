/*
 * Asks for the percentage on a cleared screen and passes the answer straight to SetKhShare, which
 * applies it to the study on behalf of the taxes menu.
 */
#include "dues/dues/kh_share_screen.h"

#include "core/lib/office/dash_line.h"
#include "core/lib/study/contribution_choices.h"
#include "core/lib/ui/questions.h"
#include "dues/dues/wording.h"

namespace zu::dues {

void KhShareScreen(Console& console, StudyBlock& study) {
    console.clear();
    console.line();
    SetKhShare(study,
               AskKhShare(console, DashLine(Program::Dues), u" ΠΟΣΟΣΤΟ % ΤΟΥ ΚΗ ΥΠΕΡ ΔΗΜΟΥ = ",
                          u" Δώστε το ποσοστό σε εκατοστιαίες μονάδες."),
               ContributionMenu::Taxes);
}

}  // namespace zu::dues
