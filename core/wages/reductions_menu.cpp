/*
 * Lets the user set the corrections to the day-wages of the current study: two typed numbers and
 * three yes/no reductions, with a way into the coefficients screen. The loop draws the current
 * values, takes one choice, applies it to the study and draws again. No day-wages are computed
 * here; the choices are stored for the later calculation, where housedTradesFinishes, for one,
 * selects the category of shops and offices.
 */
#include "core/wages/reductions_menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/insurance.h"
#include "core/wages/coefficients_screen.h"

namespace zu::wages {
namespace {

// Counting starts at 1 to match the digits of the menu, and the last enumerator is the upper limit
// given to ItemOf. An item added after Coefficients must replace it there.
enum class Item { Deducted = 1, Additional, Fifth, HousedFinishes, HousedStructure, Coefficients };

void DrawMenu(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines(
        {u"", u" ΤΡΟΠΟΠΟΙΗΣΕΙΣ - ΜΕΙΩΣΕΙΣ ΗΜΕΡΟΜΙΣΘΙΩΝ ΙΚΑ", u" -----------------------------------------"});
    screen.line(u" 1 Αφαιρούμενα ημερομίσθια από εργασίες στις μεσοτοιχίες...........",
                study.dayWagesDeducted);
    screen.line(u" 2 Ημερομίσθια από πρόσθετο αναλυτικό προυπολογισμό................",
                study.additionalDayWages);
    screen.line();
    screen.line(u" 3 Πρόκειται για ισόγεια κατοικία χωρίς φέρουσα κατασκευή beton....",
                YesNo(study.subtractFifth));
    screen.line(u" 4 Πρόκειται για γραφεία ή καταστήματα που οι όψεις, τα δάπεδα");
    screen.line(u"   και οι τοίχοι γίνονται από συνεργεία εστεγασμένων επαγγελμάτων..",
                YesNo(study.housedTradesFinishes));
    screen.line(u" 5 Πρόκειται για κτίριο του οποίου η φέρουσα κατασκευή");
    screen.line(u"   κατασκευάζεται από συνεργεία εστεγασμένων επαγγελμάτων..........",
                YesNo(study.housedTradesStructure));
    screen.lines({u"", u" 6 ΜΕΤΑΒΟΛΗ ΣΥΝΤΕΛΕΣΤΩΝ ΙΚΑ", u"", u" <ENTER> = Επιστροφή στο κεντρικό MENU", u""});
}

// The fixed line, the explanation and the prompt read as one sentence on the screen. The
// explanation may be empty, as it is for the additional day-wages.
void AskWholeDayWages(Console& console, std::initializer_list<TextView> explanation, TextView prompt,
                      Single& dayWages) {
    console.line(DashLine(Program::Wages));
    console.line(u" Δώστε τον αριθμό των ημερομισθίων που αντιστοιχούν");
    console.lines(explanation);
    // The parameter refers to the field of the study itself. Without an accepted number the field
    // keeps its value; otherwise it is stored whole, so 12.4 becomes 12.
    if (const auto typed = console.askValueIn(notNegative, prompt)) dayWages = RoundToUnit(*typed);
}

/// A reduction is turned on only where it applies, and it puts out the one that it cannot go with.
void SwitchReduction(Console& console, bool& reduction, bool applies, bool& excluded) {
    // The condition is tested only when turning on. A reduction that is on but no longer applies,
    // because the study has changed since, can still be turned off.
    if (!reduction && !applies) return console.tone();
    reduction = !reduction;
    // With the fifth on, turning on the housed finishes puts the fifth out. Turning the finishes
    // off again doesn't bring the fifth back.
    if (reduction) excluded = false;
}

void Choose(Office& office, Item item) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    switch (item) {
    case Item::Deducted:
        AskWholeDayWages(console, {u" σε μη εκτελούμενες εργασίες στις πλευρές του κτιρίου"},
                         u" που εφάπτονται σε υπάρχοντα κτίρια (μεσοτοιχίες) : ", study.dayWagesDeducted);
        break;
    case Item::Additional:
        AskWholeDayWages(console, {}, u" σε πρόσθετο αναλυτικό προυπολογισμό : ", study.additionalDayWages);
        break;
    case Item::Fifth:
        // This item and the next pass the same two flags in opposite order, so each puts out the
        // other and the two are not left on together after a switch.
        SwitchReduction(console, study.subtractFifth, MaySubtractFifth(study), study.housedTradesFinishes);
        break;
    case Item::HousedFinishes:
        SwitchReduction(console, study.housedTradesFinishes, MayHaveHousedFinishes(study),
                        study.subtractFifth);
        break;
    // This one has no condition and excludes nothing, so it is simply flipped.
    case Item::HousedStructure: study.housedTradesStructure = !study.housedTradesStructure; break;
    // The whole office is handed over because that screen writes to the settings as well as to the
    // study.
    case Item::Coefficients: CoefficientsScreen(office); break;
    }
}

}  // namespace

void ReductionsMenu(Office& office) {
    for (;;) {
        DrawMenu(office.console, office.study);
        const Text answer = office.console.ask(u" ΕΚΛΟΓΗ : ");
        // An empty answer is the one way out; a zero or any other unknown choice sounds the tone
        // and the menu is drawn again.
        if (answer.empty()) return;
        if (const auto item = ItemOf(answer, Item::Coefficients)) {
            Choose(office, *item);
        } else {
            office.console.tone();
        }
    }
}

}  // namespace zu::wages
