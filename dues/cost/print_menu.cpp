/*
 * Shows the particulars that head the forms and lets the user correct them before printing. The
 * title, address and owner are edited in the study block itself, so they outlast the menu
 * whichever way it is left. The engineer and the number of copies live only in the local print
 * order, which reaches the caller on item 5 and is dropped on item 6. Each round draws the menu
 * afresh from both.
 */
#include "dues/cost/print_menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "dues/cost/subwork_screen.h"

namespace zu::cost {
namespace {

// The values are the numbers typed in the menu. Leave has to stay last, because it is passed to
// ItemOf as the highest item.
enum class Item { Title = 1, Address, Owner, Engineer, Print, Leave };

// Compared as text ahead of the numbered items, since it has no value in Item.
constexpr TextView copiesAnswer = u"5.1";
// Both the number of copies that the menu starts with and the point where the count wraps round.
constexpr int mostCopies = 3;

/// The first question of an item is refused on a row above that of the second.
constexpr TextLimit firstTextLimit = {.length = 48, .warningRow = 22};

// Puts the colour back to green at the end, so that the menu lines drawn after the note do not
// come out red.
void DrawPrintFileNote(Screen& screen) {
    screen.setColour(Colour::LightRed);
    screen.lines({
        u"                    ΥΠΟΜΝΗΜΑ",
        u"   Τα έντυπα αυτά (καθώς και κάθε άλλο έντυπο που θα δημιουργήσετε)",
        u" θα φυλαχθούν προσωρινά στον σκληρό δίσκο.",
        u"   Τα έντυπα θα σταλούν ΟΛΑ ΜΑΖΙ για εκτύπωση στο printer",
        u" μετά την έξοδό σας από το πρόγραμμα, οπότε θα επιστρέψετε",
        u" σε περιβάλλον Windows",
    });
    screen.setColour(Colour::Green);
}

Text AskItem(Console& console, const StudyBlock& study, const PrintOrder& order) {
    // At the desk the forms go to a print file and are sent to the printer after the program ends,
    // so the note about that replaces the request to prepare the printer.
    const bool toPrintFile = study.runMode == RunMode::Desk;
    console.clear();
    console.lineAt(2, 1, u" Κ Ο Σ Τ Ο Σ   Ο Ι Κ Ο Δ Ο Μ Ω Ν (ΚΚΟ)");
    console.line(u" -------------------------------------");
    if (toPrintFile) {
        // Stands in for the two printer lines.
        console.line();
    } else {
        console.line(u"                  ΠΑΡΑΚΑΛΩ ΕΤΟΙΜΑΣΤΕ ΤΟ PRINTER");
        console.line(u"                 -----------------------------");
    }
    console.line();
    console.line(u" 1 ΤΙΤΛΟΣ ΕΡΓΟΥ...................", study.projectTitle);
    console.line(u" 2 ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ................", study.projectAddress);
    console.line(u"   ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ..............", study.projectMunicipality);
    console.line(u" 3 ΙΔΙΟΚΤΗΤΗΣ.....................", study.ownerName);
    console.line(u"   ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ ΙΔΙΟΚΤΗΤΗ: ", study.ownerStreet);
    console.line(u" 4 ΜΗΧΑΝΙΚΟΣ......................", order.engineer.name);
    console.line();
    console.line(u" 5 = ΕΚΤΥΠΩΣΗ ΕΝΤΥΠΩΝ  (κόστος ανέγερσης & ανάλυση στις επιμέρους εργασίες)");
    if (toPrintFile) DrawPrintFileNote(console);
    console.line(u" 5.1  ΑΡΙΘΜΟΣ ΑΝΤΙΓΡΑΦΩΝ =", order.costFormCopies);
    console.line();
    console.line(u" 6 = Επιστροφή στο κεντρικό MENU");
    console.line();
    return console.ask(u" ΕΚΛΟΓΗ : ");
}

// Shows the present title above the question, and lets EditText write the new one straight into
// the study block.
void EditTitle(Console& console, StudyBlock& study) {
    console.line(u" ΤΙΤΛΟΣ ΕΡΓΟY : ", study.projectTitle);
    console.line(DashLine(Program::Cost));
    EditText(console, study, u" (0) ΔΩΣΤΕ ΝΕΟ ΤΙΤΛΟ : ", study.projectTitle, firstTextLimit);
}

void EditAddress(Console& console, StudyBlock& study) {
    console.line(u" ΔΙΕΥΘΥΝΣΗ  ΕΡΓΟΥ : ", study.projectAddress);
    console.line(u"                    ", study.projectMunicipality);
    console.line(DashLine(Program::Cost));
    // The municipality is asked only when EditText returns true for the street; otherwise the menu
    // comes back at once and the municipality stays as it is.
    if (!EditText(console, study, u" (0) ΔΩΣΤΕ  ΝΕA   ΔΙΕΥΘΥΝΣΗ : ", study.projectAddress, firstTextLimit)) {
        return;
    }
    EditText(console, study, u" (0) ΝΕΟΣ ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ : ", study.projectMunicipality, {.length = 24});
}

void EditOwner(Console& console, StudyBlock& study) {
    console.line(u"ΙΔΙΟΚΤΗΤΗΣ....................", study.ownerName);
    console.line(u"ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ ΙΔΙΟΚΤΗΤΗ ", study.ownerStreet);
    console.line(DashLine(Program::Cost));
    // As with the address, the second question depends on the result of the first.
    if (!EditText(console, study, u" (0) ΔΩΣΤΕ  ΝΕΟN   ΙΔΙΟΚΤΗΤΗ : ", study.ownerName, firstTextLimit)) {
        return;
    }
    EditText(console, study, u" (0) ΝΕA ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ : ", study.ownerStreet, {.length = 48});
}

// Explains that a name typed here serves the cost forms alone, and returns the answer as typed.
// The caller puts it into the print order, and the record of the designer is not touched.
Text AskProvisionalEngineer(Console& console) {
    console.lines({
        u"     Εάν θέλετε να δώσετε (ή να αλλάξετε) τα στοιχεία του μηχανικού",
        u" το σωστό είναι να περάσετε από την επιλογή  11  του κεντρικού MENU",
        u"     Ομως μπορείτε και εδώ να δώσετε πρόχειρα το όνομα του μηχανικού,",
        u" το οποίο όμως θα χρησιμοποιηθεί μόνον για τα έντυπα κόστους οικοδομής.",
        u"     Δώστε <ENTER> για να συνεχίσετε, ή (πρόχειρα) το όνομα του μηχανικού:",
    });
    return console.ask(u" ");
}

}  // namespace

std::optional<PrintOrder> CostPrintMenu(Office& office, const EngineerRecord& designer) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    // The order is made anew on each call, so an engineer typed or a number of copies chosen in an
    // earlier visit does not carry over.
    PrintOrder order = {.engineer = EngineerOfForms(designer, u""), .costFormCopies = mostCopies};
    for (;;) {
        const Text answer = AskItem(console, study, order);
        if (answer == copiesAnswer) {
            // Goes round from the starting 3: 3 % 3 + 1 gives 1, then 2, then 3 again.
            order.costFormCopies = order.costFormCopies % mostCopies + 1;
            if (!ConfirmInstallationShares(console, study)) SubworkScreen(office);
            continue;
        }
        const auto item = ItemOf(answer, Item::Leave);
        // Not a listed item: sound the tone and draw the menu again, with nothing changed.
        if (!item) {
            console.tone();
            continue;
        }
        console.line(DashLine(Program::Cost));
        switch (*item) {
        case Item::Title: EditTitle(console, study); break;
        case Item::Address: EditAddress(console, study); break;
        case Item::Owner: EditOwner(console, study); break;
        case Item::Engineer:
            // Built from the designer's record each time, not from the engineer already in the
            // order, so a second answer replaces the first instead of adding to it.
            order.engineer = EngineerOfForms(designer, AskProvisionalEngineer(console));
            break;
        case Item::Print: return order;
        case Item::Leave: return std::nullopt;
        }
    }
}

}  // namespace zu::cost
