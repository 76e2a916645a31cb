/*
 * Explains the minimum stamp duty, asks for a new amount and offers to store it in the office
 * settings. The study takes the amount as soon as it is typed, so the last question decides just
 * whether the settings get it too.
 */
#include "dues/dues/stamp_duty_screen.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/study/contributions.h"

namespace zu::dues {
namespace {

constexpr TextView rateLine = u" Στις οικοδομές επιβάλλεται τέλος χαρτοσήμου 0.2% επί του";
// The constant is per mille and the text per cent, hence the division: 2 per mille is the 0.2%
// quoted.
static_assert(StatesFigures(rateLine, {budgetStampDutyPerMille / 10}));

}  // namespace

void MinimumStampDutyScreen(Office& office) {
    Console& console = office.console;
    Single& minimum = office.study.minimumStampDuty;
    console.clear();
    console.lines({
        u" Υ Π Ο Μ Ν Η Μ Α",
        rateLine,
        u" προϋπολογισμού. Σύμφωνα με τη 1803/21-11-01 υπουργική",
        u" απόφαση, η ελάχιστη τιμή χαρτοσήμου είναι 2.50 ΕΥΡΩ.",
        u" Επειδή η ελάχιστη αυτή τιμή μπορεί να αλλάξει στο μέλλον",
        u" μέσω μιάς νέας υπουργικής απόφασης, το πρόγραμμα σας δίνει",
        u" την δυνατότητα να αλλάξετε μόνοι σας την ελάχιστη αυτή τιμή.",
        u"",
    });
    console.line(u" ΕΛΑΧΙΣΤΟ ΧΑΡΤΟΣΗΜΟ ΕΠΙ ΤΟΥ ΠΡΟΫΠΟΛΟΓΙΣΜΟΥ =", minimum, u"ΕΥΡΩ");
    console.line();

    const auto typed = console.askValueIn(notNegative, u" Δώστε νέα τιμή :");
    // Without a value the old minimum stays.
    if (!typed) return;
    minimum = *typed;
    console.toneTwice();
    if (console.confirm(u" Θέλετε να φυλάξετε την νέα αυτή τιμή μόνιμα ; 1/0:")) {
        SaveIkaValue(office.settings, Setting::MinimumStampDuty, minimum);
    }
}

}  // namespace zu::dues
