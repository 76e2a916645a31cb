/*
 * Decides whether a study's auxiliary spaces can be costed, asking the user where their main use
 * is in doubt. ConfirmAuxiliarySpaces counts the main uses and goes on silently, refuses, or
 * repeats AskAboutSeveralUses until the answer is 1 or 2. That notice names the use that will take
 * the auxiliary spaces. The study is only read here.
 */
#include "dues/cost/auxiliary_notice.h"

#include "dues/cost/building.h"

namespace zu::cost {
namespace {

// Ends the sentence that the caller has begun. The order is dwellings, shops or offices, then the
// first special row in use. The study must have at least one main use, since `front()` on an empty
// list is undefined; the notice is shown only for two or more.
void NameFirstUse(Screen& screen, const StudyBlock& study) {
    if (HasDwellings(study)) return screen.line(u"στις κατοικίες.");
    if (HasShopsOrOffices(study)) return screen.line(u"στα καταστήματα (ή γραφεία).");
    const SpaceKind first = SpecialKindsInUse(study).front();
    const SpecialUse use = SpecialUseOf(study, first);
    // The Greek article must agree with the name after it: these two uses take "στις", the others
    // "στα".
    const bool feminine = use == SpecialUse::Industry || use == SpecialUse::FarmStore;
    screen.line(feminine ? u"στις " : u"στα ", study.spaceUseNames[first]);
    screen.line();
}

Text AskAboutSeveralUses(Console& console, const StudyBlock& study) {
    console.toneTwice();
    console.clear();
    console.lines({
        u"                     Π Ρ Ο Σ Ο Χ Η",
        u"                     =============",
        u"",
        u"    Εχετε δώσει πολλαπλές χρήσεις στο κτίριό σας.",
        u"    Στην περίπτωση αυτή υπάρχει πρόβλημα στον προσδιορισμό του κόστους",
        u" της οικοδομής γιατί οι βοηθητικοί χώροι είναι άγνωστο σε ποιά χρήση",
        u" αναφέρονται.",
        u"    Το πρόγραμμα θα υπολογίσει το κόστος της οικοδομής θεωρώντας",
    });
    // Written without a line end, so that the name of the use follows on the same line.
    console.write(u" οτι ΟΛΟΙ οι βοηθητικοί χώροι ανήκουν ");
    NameFirstUse(console, study);
    console.lines({
        u"   Εάν διαφωνείτε με αυτό, τότε για τον προσδιορισμό του κόστους της",
        u"οικοδομής πρέπει να επαναλειτουργήσετε το πρόγραμμα δίνοντας ανεξάρτητα",
        u"την κάθε χρήση με τον αντίστοιχο σε αυτήν βοηθητικό χώρο.",
        u"",
        u"   1  ΣΥΜΦΩΝΩ . . . ΠΡΟΧΩΡΗΣΕ ΠΑΡΑΚΑΤΩ",
        u"   2  ΔΙΑΦΩΝΩ . . . ΕΠΙΣΤΡΟΦΗ ΣΤΟ ΚΕΝΤΡΙΚΟ MENU",
        u"",
    });
    return console.ask(u"   ΕΚΛΟΓΗ : ");
}

}  // namespace

bool ConfirmAuxiliarySpaces(Console& console, const StudyBlock& study) {
    const int mainUses = CountMainUses(study);
    if (study[SpaceKind::Auxiliary].useArea == 0 || mainUses == 1) return true;
    if (mainUses == 0) {
        console.tone();
        console.clear();
        console.waitForEnter(u" Εχετε δώσει βοηθητικούς χώρους χωρίς τον αντίστοιχο κύριο χώρο   ");
        return false;
    }
    // Any other answer, an empty one included, shows the whole notice again.
    for (;;) {
        const Text answer = AskAboutSeveralUses(console, study);
        if (answer == u"1") return true;
        if (answer == u"2") return false;
    }
}

}  // namespace zu::cost
