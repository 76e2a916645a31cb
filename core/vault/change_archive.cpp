/*
 * Switches the study to another archive in the same area, after asking for a name of at most four
 * characters.
 */
#include "core/vault/change_archive.h"

#include "core/vault/active_archive.h"

namespace zu::vault {
namespace {

constexpr int longestName = 4;

/// Empty when the archive is to stay.
Text AskName(Console& console, TextView current) {
    for (;;) {
        console.clear();
        console.lines({u"", u" ΑΛΛΑΓΗ ΤΡΕΧΟΝΤΟΣ ΑΡΧΕΙΟΥ", u" ------------------------", u""});
        console.line(u" ΤΟ ΤΡΕΧΟΝ ΑΡΧΕΙΟ ΕΙΝΑΙ ΤΟ  ΑRΧ-", current);
        console.line();
        Text name = console.ask(u" ΔΩΣΤΕ ΝΕΟ  ΑRX-");
        const bool tooLong = Length(name) > longestName;
        if (!tooLong && IsArchiveName(name)) return name;
        console.tone();
        if (tooLong) console.waitForEnter(u" Μη δίνετε όνομα με περισσότερους από 4 χαρακτήρες.  ");
    }
}

}  // namespace

void ChangeArchive(Office& office) {
    const Text name = AskName(office.console, office.study.archiveName);
    if (name.empty()) return;
    office.study.archiveName = name;
    // The old slot belongs to the previous archive and would point at an unrelated study in the
    // new one.
    office.study.archiveSlot = 0;
    // Opened for its effect alone: a missing archive is created now.
    OpenActiveArchive(office);
}

}  // namespace zu::vault
