/*
 * Asks the questions behind the forms menu's contribution items and stores the answers in the
 * study. The Ask functions are given this menu's wording and the setters apply the answer. Where a
 * setter or LiftOwnerExemption takes ContributionMenu::Forms, it is told which menu the choice
 * comes from.
 */
#include "permit/data/contribution_questions.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/contribution_choices.h"
#include "core/lib/study/contributions.h"
#include "core/lib/study/exemptions.h"
#include "core/lib/ui/questions.h"

namespace zu::data {
namespace {

constexpr TextView wholeShare = u"   Το 3% της αμοιβής του μηχανικού είναι εισφορά υπέρ ΤΣΜΕΔΕ και ΕΜΠ.";
// The assertions tie the percentages in the Greek text to the constants, here 3 and below 3 - 1 =
// 2 and 1. If a constant changes and its sentence does not, the build stops. The sentences are
// separate constants so that each can be checked by itself.
static_assert(StatesFigures(wholeShare, {tsmedePercent}));
constexpr TextView parts = u" Συγκεκριμένα 2% υπέρ ΤΣΜΕΔΕ και 1% υπέρ ΕΜΠ αντίστοιχα.";
static_assert(StatesFigures(parts, {tsmedePercent - polytechnicPercent, polytechnicPercent}));
constexpr TextView polytechnicShare = u" ΕΜΠ που αντιστοιχεί στο 1% της αμοιβής του μηχανικού.";
static_assert(StatesFigures(polytechnicShare, {polytechnicPercent}));

}  // namespace

void EditIndependentTsmede(Console& console, StudyBlock& study) {
    console.clear();
    console.tone();
    console.lineAt(1, 15, u"      Υ Π Ο Μ Ν Η Μ Α");
    console.lineAt(2, 15, u"      ---------------");
    console.lines({
        wholeShare,
        parts,
        u"   Το πρόγραμμα σας παρέχει την δυνατότητα να πληρώσετε την εισφορά του",
        u" μηχανικού υπέρ ΤΣΜΕΔΕ με απευθείας τραπεζικό έμβασμα προς το ΤΣΜΕΔΕ.",
        u" Εάν απαντήσετε καταφατικά στην επομένη ερώτηση, τότε στο σημείωμα",
        u" κατάθεσης εισφορών (πολύχρωμο) θα εκτυπωθεί ΜΟΝΟΝ η εισφορά υπέρ",
        polytechnicShare,
        u"",
    });
    // The answer replaces the earlier setting either way, so a no switches a separate payment off
    // again.
    study.independentTsmede =
        console.confirm(u" ΘΕΛΕΤΕ ΝΑ ΠΛΗΡΩΣΕΤΕ ΤΟ ΤΣΜΕΔΕ ΜΗΧΑΝΙΚΟΥ ΧΩΡΙΣΤΑ ΑΠΟ ΤΟ ΕΜΠ; 1/0:");
}

void EditKhExemptBudget(Console& console, StudyBlock& study) {
    SetKhExemptBudget(study,
                      AskKhExemptBudget(console, study, DashLine(Program::Data),
                                        u" Δώστε το τμήμα του προϋπολογισμού που απαλλάσσεται από KH :"));
}

void EditKhShare(Console& console, StudyBlock& study) {
    console.clear();
    SetKhShare(study,
               AskKhShare(console, DashLine(Program::Data), u" ΠΟΣΟΣΤΟ % ΤΟΥ ΚΗ ΥΠΕΡ ΔΗΜΟΥ =",
                          u"Δώστε το ποσοστό σε εκατοστιαίες μονάδες."),
               ContributionMenu::Forms);
}

void EditOwnerExemption(Console& console, StudyBlock& study) {
    // An existing exemption is lifted without a question and before the screen is cleared. To
    // change its amount the item has to be chosen twice, once to lift it and once to enter the new
    // one.
    if (study.ownerExemption != 0) return LiftOwnerExemption(study, ContributionMenu::Forms);
    console.clear();
    // The prompt offers 1 for the whole budget and otherwise asks for a part in euro, so
    // AskOwnerExemption has to tell the two kinds of answer apart.
    SetOwnerExemption(
        study, AskOwnerExemption(console, study,
                                 u" Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προϋπολογισμό του έργου,",
                                 u" δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προϋπολογισμού (σε EURO)"));
}

}  // namespace zu::data
