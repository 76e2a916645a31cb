/*
 * Runs the main menu for the particulars of the project, the owner, the engineers and the forms.
 * All items work on the one StudyBlock of the office, so what one screen enters the next one sees.
 * The loop ends by returning the program to run next: Forms when printing is confirmed, Menu when
 * the user leaves.
 */
#include "permit/data/data.h"

#include <cmath>

#include "core/lib/base/typed_number.h"
#include "core/lib/files/engineer_archive.h"
#include "permit/data/assignment_screen.h"
#include "permit/data/forms_menu.h"
#include "permit/data/particulars_screens.h"

namespace zu::data {
namespace {

// The values are the numbers typed in the menu, so their order must follow the lines of
// DrawMainMenu.
enum class MainItem { Project = 1, Owner, Assignments, Forms, Leave };

void DrawMainMenu(Screen& screen) {
    screen.clear();
    screen.lines({
        u"",
        u" ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΥ-ΕΡΓΟΔΟΤΟΥ-ΜΗΧΑΝΙΚΩΝ  ΚΑΙ  ΕΝΤΥΠΑ",
        u" =========================================================",
        u"",
        u"  1  ΣΤΟΙΧΕΙΑ ΕΡΓΟΥ",
        u"  2  ΣΤΟΙΧΕΙΑ ΕΡΓΟΔΟΤΟΥ",
        u"  3  ΑΝΑΘΕΣΗ ΜΕΛΕΤΩΝ ΚΑΙ ΕΠΙΒΛΕΨΕΩΝ ΣΤΟΥΣ ΜΗΧΑΝΙΚΟΥΣ",
        u"  4  ΕΚΤΥΠΩΣΗ ΕΝΤΥΠΩΝ",
        u"",
        u"  5  ΕΠΙΣΤΡΟΦΗ ΣΤΟ ΚΕΝΤΡΙΚΟ MENU",
    });
    screen.emptyLines(2);
}

MainItem AskMainItem(Console& console) {
    for (;;) {
        DrawMainMenu(console);
        const double answer = NumericValue(console.ask(u" ΕΚΛΟΓΗ : "));
        // Any value is rounded to an item, a half to the even neighbour, and only then tested.
        const double item = std::nearbyint(answer);
        // The range is tested before the cast, so that no value without an enumerator reaches the
        // switch. An answer of 4.5 becomes 4 and opens the forms, while 5.5 becomes 6 and is
        // refused.
        if (item >= NumberOf(MainItem::Project) && item <= NumberOf(MainItem::Leave)) {
            return static_cast<MainItem>(item);
        }
        console.tone();
    }
}

}  // namespace

Program DataMain(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    UseProgramColour(office, Colour::Green);
    // Opened once for the whole run; the assignment screen and the forms menu's engineer count use
    // the same archive.
    const EngineerArchive engineers(office.folder);
    for (;;) {
        switch (AskMainItem(console)) {
        case MainItem::Project: EditProjectParticulars(console, study); break;
        case MainItem::Owner: EditOwnerParticulars(console, study); break;
        case MainItem::Assignments: EditAssignments(console, study, engineers); break;
        case MainItem::Forms:
            // When false comes back, the main menu is drawn again, with the choices made so far
            // kept in the study.
            if (ChooseFormsToPrint(console, study, engineers.count())) return Program::Forms;
            break;
        case MainItem::Leave: return Program::Menu;
        }
    }
}

}  // namespace zu::data
