/*
 * Prints the studies of the active archive a screenful at a time, filtered by the first letters of
 * the owner's name. The prefix is asked once, after the archive has been opened, and forEach then
 * drives a callback that tests, prints and pauses. Nothing is written to the current study here.
 */
#include "core/vault/list_studies.h"

#include "core/vault/active_archive.h"

namespace zu::vault {
namespace {

constexpr int lastListRow = 23;
constexpr int titleColumn = 55;
// The title starts at column 55 and is cut to 24 characters, so it ends at column 78 at the
// latest.
constexpr int titleWidth = 24;

Text AskOwnerPrefix(Console& console, TextView archiveName) {
    console.clear();
    console.lines({u"", u"            Υ Π Ο Μ Ν Η Μ Α", u"            ---------------", u""});
    console.line(u"   Εάν θέλετε να δείτε στην οθόνη σας όλες τις μελέτες που");
    console.line(u" περιέχει το αρχείο ARX-", archiveName, u" δώστε απλά <ENTER>.");
    console.line(u"   Εάν όμως θέλετε να βρήτε μια συγκεκριμένη μελέτη μέσα στο ");
    console.line(u" αρχείο αυτό, δώστε μερικά από τα πρώτα γράμματα του ονόματος");
    return console.ask(u" του ιδιοκτήτη : ");
}

void DrawHeading(Screen& screen, TextView archiveName) {
    screen.clear();
    screen.line(u"               Ε Λ Ε Γ Χ Ο Σ   Α Ρ Χ Ε Ι Ο Υ    ARX-", archiveName);
    screen.line(u" AA Ονομα ιδιοκτήτου                                  Είδος εργού");
    screen.line(Dashes(76));
}

}  // namespace

void ListStudies(Office& office) {
    Console& console = office.console;
    const Text& archiveName = office.study.archiveName;
    const StudyArchive archive = OpenActiveArchive(office);
    const Text prefix = AskOwnerPrefix(console, archiveName);

    DrawHeading(console, archiveName);
    archive.forEach([&](int number, const StudySlot& slot) {
        const Text owner = slot.ownerName();
        // An empty answer is a prefix of every name, so a plain <ENTER> lists everything. The
        // number printed below comes from forEach and doesn't count the rows shown, so a filtered
        // list may have gaps.
        if (!owner.starts_with(prefix)) return;
        console.write(Picture(u"###", number), u" ", owner);
        console.lineAt(console.row(), titleColumn, Left(slot.projectTitle(), titleWidth));
        // Tested after the row is printed: at row 23 the listing goes on, at row 24 it waits and
        // starts a fresh screen.
        if (console.row() <= lastListRow) return;
        console.waitForEnter(u" ΟΘΟΝΗ ΠΛΗΡΗΣ.  ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΣΥΝΕΧΙΣΕΤΕ  ");
        DrawHeading(console, archiveName);
    });
    console.line();
    console.waitForEnter(u" ΤΕΛΟΣ ΑΡΧΕΙΟΥ  ");
}

}  // namespace zu::vault
