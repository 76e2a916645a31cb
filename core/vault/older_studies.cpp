/*
 * Completes a study that was read from an older kind of slot, before it becomes the current one.
 * The flags of the slot's generation and the contents of the study decide which questions are put.
 * The answers go straight into the block passed in, which ReadStudy has not yet made current.
 */
#include "core/vault/older_studies.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/currency.h"
#include "core/lib/ui/questions.h"

namespace zu::vault {
namespace {

void DrawWarningHeading(Screen& screen) {
    screen.lines(
        {u"", u"                          Π Ρ Ο Σ Ο Χ Η", u"                          =============", u""});
}

void WarnOfDrachmae(Console& console) {
    DrawWarningHeading(console);
    console.lines({
        u"    Η μελέτη αυτή έχει φυλαχθεί στο αρχείο σας πριν την εισαγωγή",
        u" του Ευρώ. Συνιστάται να δώσετε απαρχής τα στοιχεία της μελέτης",
        u" έτσι ώστε να την έχετε σε Ευρώ.",
        u"    Πάντως το πρόγραμμα μπορεί να διατηρήσει την παλαιά αυτή μελέτη",
        u" σε δραχμές. Οι διάφορες όμως εκτυπώσεις στην οθόνη ή το printer",
        u" θα είναι σε δραχμές. Εξαίρεση αποτελεί το σημείωμα του ΙΚΑ και το",
        u" ελάχιστο κόστος οικοδομής (ΚΚΟ) που εκτυπώνονται σε Ευρώ χωρίς εσείς",
        u" να κάνετε καμμία αλλαγή.",
    });
    console.toneTwice();
    console.waitForEnter(u" ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΣΥΝΕΧΙΣΕΤΕ ");
}

// There is no way out of this question without a positive area. Blank, unreadable, zero and
// negative answers sound the tone in the loop's step and are asked again, so the caller can store
// the result unchecked.
Single AskBuiltCoverage(Console& console) {
    console.clear();
    DrawWarningHeading(console);
    console.lines({
        u"    Η μελέτη αυτή έχει φυλαχθεί στο αρχείο σας πριν την αλλαγή του τρόπου",
        u" υπολογισμού των εισφορών ΙΚΑ (εγκύκλιος αριθ.16  30-4-97)",
        u"    Πρέπει ΑΠΑΡΑΙΤΗΤΑ να δώσετε την πραγματοποιούμενη κάλυψη",
        u" για να υπολογιστούν σωστά τα ημερομίσθια του ΙΚΑ",
    });
    console.toneTwice();
    for (;; console.tone()) {
        const auto area =
            ParseNumber(console.askNumberLine(u" ΠΟΣΟ ΕΙΝΑΙ ΤΟ ΕΜΒΑΔΟΝ ΤΗΣ ΠΡΑΓΜΑΤΟΠΟΙΟΎΜΕΝΗΣ ΚΑΛΥΨΗΣ; "));
        if (area && *area > 0) return *area;
    }
}

/// Without areas the day-wages cannot be computed. In a change of use only the alterations have any.
bool NeedsTypedDayWages(const StudyBlock& study) {
    // With an area budget the day-wages can be worked out from the areas, so nothing is asked. A
    // budget of 50000 with an area budget of 0 needs the question. In a change of use it needs it
    // only if modificationBudget is not 0 as well.
    if (study.budget == 0 || study.areaBudget != 0) return false;
    return study.specialCase != SpecialCase::ChangeOfUse || study.modificationBudget != 0;
}

}  // namespace

void CompleteOlderStudy(Console& console, StudyBlock& study, SlotGeneration generation) {
    // This is a notice only: no amount is converted, and the questions below follow whatever the
    // currency.
    if (IsDrachmaStudy(study)) WarnOfDrachmae(console);
    // The coverage also limits the uncovered area that ComputeDayWages counts, so it must be known
    // before day-wages are computed from the areas.
    if (!generation.hasRulesOf1997) study.builtCoverage = AskBuiltCoverage(console);
    if (!generation.hasDayWages && NeedsTypedDayWages(study)) {
        console.line();
        console.line(u" Η μελέτη αυτή έχει φυλαχθεί χωρίς τα ημερομίσθια του προϋπολογισμού της.");
        study.workDayWages = AskDayWages(console);
    }
}

}  // namespace zu::vault
