/*
 * Lists the engineers in order of number, one to a line, and pauses whenever a screen is full. It
 * reads the archive without changing it, and ends at the first number that does not exist.
 */
#include "core/staff/list_engineers.h"

#include "core/lib/office/dash_line.h"

namespace zu::staff {
namespace {

constexpr int engineersPerScreen = 20;

void DrawHeading(Screen& screen) {
    screen.clear();
    screen.line(u" ΣΥΝΟΠΤΙΚΟΣ ΕΛΕΓΧΟΣ ΑΡΧΕΙΟΥ");
    screen.line(u" AA  ΕΠΩΝΥΜΟ              ΟΝΟΜΑ                ΕΙΔΙΚΟΤΗΤΑ");
    screen.line(DashLine(Program::Staff));
}

}  // namespace

void ListEngineers(Console& console, const EngineerArchive& engineers) {
    DrawHeading(console);
    for (EngineerNumber number = firstEngineer; engineers.exists(number); ++number) {
        const EngineerRecord& engineer = engineers[number];
        console.line(Picture(u"###", number.value()), u"  ", WholeField(engineer, &EngineerRecord::surname),
                     u" ", WholeField(engineer, &EngineerRecord::firstName), u" ", engineer.speciality);
        // The pause comes after numbers 20, 40 and so on. With exactly 20 engineers, a fresh
        // heading is followed directly by the end notice.
        if (number.value() % engineersPerScreen == 0) {
            console.waitForEnter(u" ΟΘΟΝΗ ΠΛΗΡΗΣ  ");
            DrawHeading(console);
        }
    }
    console.line();
    console.waitForEnter(u" ΤΕΛΟΣ ΑΡΧΕΙΟΥ  ");
}

}  // namespace zu::staff
