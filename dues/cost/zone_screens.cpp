/*
 * Asks for the two zone prices and puts them straight into the study block. Both entry screens
 * read their answer through AskZonePrice, and when it gives nothing the study stays as it was. The
 * price of a nearby zone lives in the study alone, while the mean price can also be saved in the
 * settings.
 */
#include "dues/cost/zone_screens.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"

namespace zu::cost {
namespace {

/// Nothing for an empty answer, or for a price that is refused.
std::optional<Single> AskZonePrice(Console& console, TextView prompt) {
    // The question is put once. A price below lowestZonePrice sounds the tone and then looks to
    // the caller just like an empty answer.
    const Text answer = console.askNumberLine(prompt);
    if (IsBlank(answer)) return std::nullopt;
    const auto price = ParseNumber(answer, {.least = lowestZonePrice});
    if (price) return price;
    console.tone();
    return std::nullopt;
}

// The sentence begun in the last line runs on into the prompt of waitForEnter, so the two texts
// have to be changed together.
void RefuseNearbyZone(Console& console, Single zonePrice) {
    console.line(DashLine(Program::Cost));
    console.tone();
    console.line(u" ΠΡΟΣΟΧΗ");
    console.line(u" Εχετε ήδη δώσει τιμή ζώνης ΤΖ =", zonePrice);
    console.line(u" Εάν το κτίριο είναι ΕΚΤΟΣ ζώνης αντικειμενικού προσδιορισμού αξίας");
    console.waitForEnter(u" ακινήτων, πρέπει να μηδενίσετε την τιμή ζώνης ΤΖ στο κεντρικό MENU  ");
}

std::optional<Single> AskNearbyZonePrice(Console& console) {
    console.lines({
        DashLine(Program::Cost),
        u" ΠΡΟΣΟΧΗ",
        u" Εάν το κτίριο ευρίσκεται ΕΚΤΟΣ περιοχής αντικειμενικού προσδιορισμού αξίας",
        u" ακινήτων, αλλά σε απόσταση λιγότερο από 3000 m, δώστε την τιμή TZ της",
    });
    return AskZonePrice(console, u" πλησιέστερης ζώνης : ");
}

// The figures are for reading only. No code here picks a region, and the user types the price that
// applies.
void DrawRegions(Screen& screen) {
    screen.clear();
    screen.lines({
        u"",
        u" ΥΠΟΜΝΗΜΑ",
        u"   Η μέση τιμή ζώνης της περιφέρειας (μΤΖ), είναι ο μέσος αριθμητικός",
        u" όρος του συνόλου των τιμών των ζωνών (ΤΖ) που περιλαμβάνονται στην περιφέρεια.",
        DashLine(Program::Cost),
        u" Κεντρική Μακεδονία................657",
        u" Δυτική Μακεδονία..................352",
        u" Ανατολική Μακεδονία και Θράκη.....531",
        u" Ηπειρος...........................502",
        u" Ιόνιοι νήσοι......................907",
        u" Δυτική Ελλάδα.....................563",
        u" Θεσσαλία..........................546",
        u" Στερεά Ελλάδα.....................493",
        u" Νομαρχία διαμερίσματος Αθηνών....1100",
        u" Νομαρχία διαμερίσματος Πειραιώς...933",
        u" Νομαρχία ανατολικής Αττικής......1001",
        u" Νομαρχία δυτικής Αττικής..........514",
        u" Πελοπόννησος......................519",
        u" Βόρειο Αιγαίο.....................649",
        u" Νότιο Αιγαίο......................669",
        u" Κρήτη.............................519",
        DashLine(Program::Cost),
    });
}

// Clears the table of regions first, because the text speaks of the price now on the screen.
bool ConfirmKeepMeanZonePrice(Console& console, Single price) {
    console.toneTwice();
    console.clear();
    console.line();
    console.line(u"     ΜΕΣΗ ΤΙΜΗ ΖΩΝΗΣ ΠΕΡΙΦΕΡΕΙΑΣ =", price);
    console.emptyLines(2);
    console.lines({
        u"                          Π Ρ Ο Σ Ο Χ Η",
        u"                          =============",
        u"     Αν απαντήσετε με -1- στην επομένη ερώτηση, η μέση τιμή ζώνης",
        u"     που φαίνεται αυτή την στιγμή στην οθόνη σας, θα φυλαχθεί μόνιμα.",
        u"     Θα ισχύει δηλαδή η ίδια και για κάθε νέα μελέτη που θα κάνετε",
        u"     από τώρα και στο εξής.",
        u"",
    });
    return console.confirm(u"     Θέλετε να φυλάξετε την τιμή αυτή μόνιμα; 1/0:");
}

}  // namespace

// Works as a switch. With a zone price in the study it refuses, with a nearby price already set it
// clears that without asking, and otherwise it asks for one. Replacing a nearby price therefore
// takes two calls, one to clear and one to enter.
void SwitchNearbyZone(Console& console, StudyBlock& study) {
    if (study.zonePrice != 0) {
        RefuseNearbyZone(console, study.zonePrice);
    } else if (study.luxuryZonePrice != 0) {
        study.luxuryZonePrice = 0;
    } else if (const auto price = AskNearbyZonePrice(console)) {
        study.luxuryZonePrice = *price;
    }
}

void MeanZonePriceScreen(Office& office) {
    Console& console = office.console;
    DrawRegions(console);
    console.line(u" ΥΠΡΧΟΥΣΑ ΜΕΣΗ ΤΙΜΗ ΖΩΝΗΣ :", office.study.meanZonePrice);
    const auto price = AskZonePrice(console, u"           ΔΩΣΤΕ ΝΕΑ ΤΙΜΗ : ");
    // The same price typed again ends the screen here, so it does not lead to the question about
    // saving.
    if (!price || *price == office.study.meanZonePrice) return;
    // Set before the question, so a no still leaves the new price in this study.
    office.study.meanZonePrice = *price;
    if (ConfirmKeepMeanZonePrice(console, *price)) {
        SaveIkaValue(office.settings, Setting::MeanZonePrice, *price);
    }
}

}  // namespace zu::cost
