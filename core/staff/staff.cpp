/*
 * Runs the menu of the engineers' file until the user chooses to leave. StaffMain opens one
 * EngineerArchive and passes it to each of the four screens, so an engineer just added or
 * corrected is there for the next choice. Leaving returns Program::Menu as the program to go on
 * with.
 */
#include "core/staff/staff.h"

#include "core/lib/base/typed_number.h"
#include "core/staff/add_engineer.h"
#include "core/staff/delete_engineer.h"
#include "core/staff/edit_engineer.h"
#include "core/staff/list_engineers.h"

namespace zu::staff {
namespace {

// The values are the digits printed in the menu. Leave must remain the last, because AskMenu
// passes it to ItemOf as the upper limit.
enum class Item { List = 1, Edit, Add, Delete, Leave };

Item AskMenu(Console& console) {
    for (;; console.tone()) {
        console.clear();
        console.lines({
            u"",
            u" Α Ρ Χ Ε Ι Ο     Μ Η Χ Α Ν Ι Κ Ω Ν",
            u" =================================",
            u"",
            u" 1  ΣΥΝΟΠΤΙΚΟΣ ΕΛΕΓΧΟΣ ΑΡΧΕΙΟΥ",
            u" 2  ΕΛΕΓΧΟΣ - ΔΙΟΡΘΩΣΗ ΣΤΟΙΧΕΙΩΝ ΣΥΓΚΕΚΡΙΜΕΝΟΥ ΜΗΧΑΝΙΚΟΥ",
            u"",
            u" 3  ΕΙΣΑΓΩΓΗ ΝΕΟΥ ΜΗΧΑΝΙΚΟΥ",
            u" 4  ΔΙΑΓΡΑΦΗ ΜΗΧΑΝΙΚΟΥ",
            u"",
            u" 5  ΕΠΙΣΤΡΟΦΗ ΣΤΟ ΚΕΝΤΡΙΚΟ MENU",
            u"",
        });
        // An answer that is no item sounds the tone and draws the menu again.
        if (const auto item = ItemOf(console.ask(u" ΕΚΛΟΓΗ : "), Item::Leave)) {
            return *item;
        }
    }
}

}  // namespace

Program StaffMain(Office& office) {
    UseProgramColour(office, Colour::Green);
    EngineerArchive engineers(office.folder);
    for (;;) {
        switch (AskMenu(office.console)) {
        case Item::List: ListEngineers(office.console, engineers); break;
        case Item::Edit: EditEngineer(office.console, office.study, engineers); break;
        case Item::Add: AddEngineer(office.console, office.study, engineers); break;
        case Item::Delete: DeleteEngineer(office, engineers); break;
        case Item::Leave: return Program::Menu;
        }
    }
}

}  // namespace zu::staff
