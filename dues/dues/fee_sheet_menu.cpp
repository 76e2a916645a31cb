/*
 * Runs the menu that corrects the title, address, owner and protocol number of a study and picks
 * the form of its fee sheet. FeeSheetMenu draws, asks and passes an item to EditItem, then starts
 * again, so an edit shows on the next drawing. The edits go straight into the study, and leaving
 * with an empty answer does not undo them.
 */
#include "dues/dues/fee_sheet_menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/files/study_slot.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

// The values are the digits shown on the menu, so the two must change together. The municipality
// has no number of its own, because it is asked for after the address.
enum class Item { Title = 1, Address, Owner, ProtocolNumber, Print };

/// The texts of the study take what their slot has room for, with the warning on the row below them.
TextLimit LimitOf(Text StudyBlock::*field, int warningRow) {
    // The length comes from the width of the field itself, so the limit follows the study's
    // layout.
    return {.length = WidthOf(field), .warningRow = warningRow, .leadingBlank = false};
}
/// All that the line editor takes.
constexpr TextLimit anyText = {.length = Frame::columns};

void DrawMenu(Screen& screen, const StudyBlock& study) {
    const bool underDesk = study.runMode == RunMode::Desk;
    screen.clear();
    screen.lines({u"", u" Α Μ Ο Ι Β Ε Σ", u" -------------"});
    // At the desk the request to prepare the printer gives way to the notice of deferred printing
    // further down.
    if (!underDesk) {
        screen.line(nextZone, u"ΠΑΡΑΚΑΛΩ ΕΤΟΙΜΑΣΤΕ ΤΟ PRINTER");
        screen.line(nextZone, u"-----------------------------");
    }
    screen.line();
    screen.line(u" 1 ΤΙΤΛΟΣ ΕΡΓΟΥ.........", study.projectTitle);
    screen.line(u" 2 ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ......", study.projectAddress);
    screen.line(u"   ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ....", study.projectMunicipality);
    screen.line(u" 3 ΙΔΙΟΚΤΗΤΗΣ...........", study.ownerName);
    screen.line(u" 4 Αριθμός πρωτοκόλου...", study.protocolNumber);
    screen.line();
    screen.line(u" 5 = Συνοπτική εκτύπωση       5.1 = Αναλυτική εκτύπωση");
    if (underDesk) DrawDeferredPrintingNotice(screen, u"                    ΥΠΟΜΝΗΜΑ");
    screen.lines({u"", u" <ENTER> = Επιστροφή στο κεντρικό MENU", u""});
}

void EditAddress(Console& console, StudyBlock& study) {
    console.line(u" ΔΙΕΥΘΥΝΣΗ  ΕΡΓΟΥ: ", study.projectAddress);
    console.line(Blanks(19), study.projectMunicipality);
    console.line(DashLine(Program::Dues));
    // The municipality is asked for only if EditText returns true for the address. Its warning row
    // is 23 and not 22, because its prompt stands one row lower.
    if (EditText(console, study, u" (0) ΔΩΣΤΕ  ΝΕA   ΔΙΕΥΘΥΝΣΗ :", study.projectAddress,
                 LimitOf(&StudyBlock::projectAddress, 22))) {
        EditText(console, study, u" (0) ΝΕΟΣ ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ :", study.projectMunicipality,
                 LimitOf(&StudyBlock::projectMunicipality, 23));
    }
}

void EditItem(Console& console, StudyBlock& study, Item item) {
    const auto edit = [&](TextView label, TextView prompt, Text& field, TextLimit limit) {
        console.line(label, field);
        console.line(DashLine(Program::Dues));
        EditText(console, study, prompt, field, limit);
    };
    switch (item) {
    case Item::Title:
        return edit(u" ΤΙΤΛΟΣ ΕΡΓΟY: ", u" (0) ΔΩΣΤΕ ΝΕΟ ΤΙΤΛΟ:", study.projectTitle,
                    LimitOf(&StudyBlock::projectTitle, 22));
    case Item::Address: return EditAddress(console, study);
    case Item::Owner:
        return edit(u" ΙΔΙΟΚΤΗΤΗΣ: ", u" (0) ΔΩΣΤΕ ΝΕΟ  ΙΔΙΟΚΤΗΤΗ:", study.ownerName,
                    LimitOf(&StudyBlock::ownerName, 22));
    case Item::ProtocolNumber:
        return edit(u" Αριθμός πρωτοκόλου: ", u" (0) ΔΩΣΤΕ ΝΕΟN ΑΡΙΘΜΟ:", study.protocolNumber, anyText);
    // FeeSheetMenu returns on this item before it calls EditItem. The case is here to complete the
    // switch.
    case Item::Print: return;
    }
}

}  // namespace

std::optional<FeeSheetForm> FeeSheetMenu(Console& console, StudyBlock& study) {
    for (;;) {
        DrawMenu(console, study);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        if (answer.empty()) return std::nullopt;
        // Compared as text, since Item has no value for 5.1. The result has to be known before the
        // check below, which would otherwise reject the answer with a tone.
        const bool detailed = answer == u"5.1";
        const auto item = ItemOf(answer, Item::Print);
        if (!detailed && !item) {
            console.tone();
            continue;
        }
        console.line(DashLine(Program::Dues));
        if (detailed) return FeeSheetForm::Detailed;
        if (item == Item::Print) return FeeSheetForm::Summary;
        EditItem(console, study, *item);
    }
}

}  // namespace zu::dues
