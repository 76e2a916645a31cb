/*
 * Looks for an engineer's deletion that was begun but not completed, and tries to bring it to its
 * end before the suite goes on. When there is none, nothing is shown. Otherwise a notice is opened
 * and one of three outcomes is added to it: the deletion is completed, its record is damaged, or a
 * file fails. Only completion lets the caller continue; after the other two the user is told what
 * to do and the result is false.
 */
#include "core/intro/unfinished_deletion.h"

#include "core/lib/files/engineer_deletion.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/lib/ui/file_listing.h"
#include "platform/unicode.h"

namespace zu::intro {
namespace {

/// Nothing is done by it: the engineer and each archive may or may not have followed, and only the office
/// can tell which.
void TellDamaged(Console& console, const Folder& folder) {
    console.line(u" Το αρχείο ", FromUtf8(folder.locate(engineerDeletionFileName).native()),
                 u" είναι κατεστραμμένο.");
    console.lines({
        u" Μια διαγραφή μηχανικού δεν είχε ολοκληρωθεί, και δεν μπορεί να ολοκληρωθεί.",
        u" Κανένα αρχείο δεν άλλαξε.",
        u"",
        u" Αν έχετε αντίγραφα των αρχείων ST-MHX και ARX-.... από πριν τη διαγραφή,",
        u" βάλτε τα στη θέση τους. Σβήστε μετά το αρχείο ST-MHX.DEL και ξεκινήστε πάλι",
        u" το πρόγραμμα. Χωρίς αντίγραφα, ελέγξτε μετά τους μηχανικούς κάθε μελέτης.",
        u"",
    });
    console.waitForEnter(u" Δώστε <ENTER> για να τερματιστεί το πρόγραμμα.");
}

void BeginNotice(Console& console) {
    console.clear();
    console.tone();
    console.lines({u"", u" ΠΡΟΣΟΧΗ", u" -------"});
}

/// Returns false, for the suite to end.
bool TellFailed(Console& console, const FileError& error) {
    // Adds to the notice on the screen and clears nothing, so BeginNotice must have run before.
    console.line(u" ", DescribeFailedFile(error));
    console.line(u" ", error.reason());
    // The room needed is told only for an error that carries such a figure.
    if (const auto room = error.roomNeeded()) console.line(u" ", DescribeRoomNeeded(*room));
    console.lines({u"", u" Διορθώστε το πρόβλημα και ξεκινήστε πάλι το πρόγραμμα."});
    console.waitForEnter(u" Δώστε <ENTER> για να τερματιστεί το πρόγραμμα.");
    return false;
}

}  // namespace

bool FinishUnfinishedDeletion(Office& office) {
    Console& console = office.console;
    std::optional<EngineerDeletion> deletion;
    try {
        deletion = EngineerDeletion::unfinished(office.folder);
    } catch (const FileError& error) {
        // The lookup itself failed, so no notice is open yet. The handler further down adds to the
        // one that is.
        BeginNotice(console);
        return TellFailed(console, error);
    }
    if (!deletion) return true;

    BeginNotice(console);
    // Tested before the engineer's number is read or finish is called, so that nothing is changed
    // on the word of a damaged record.
    if (deletion->isDamaged()) {
        TellDamaged(console, office.folder);
        return false;
    }
    console.line(u" Η διαγραφή του μηχανικού με AA=", deletion->deleted().value(), u"δεν είχε ολοκληρωθεί.");
    try {
        const EngineerDeletion::Finished finished = deletion->finish();
        // Comes after finish has returned: had it thrown, the user would read of the failure and
        // not of a completion.
        console.line(u" Ολοκληρώθηκε τώρα.");
        if (!finished.renumbered.empty()) {
            console.line(u" Ενημερώθηκαν τα αρχεία μελετών:");
            WriteFileListing(console, finished.renumbered);
        }
        // Archives that were changed in another way do not hold up the suite. They are listed for
        // the user to check by hand, and the result is still true.
        if (!finished.changedOtherwise.empty()) {
            console.line(u" ΔΕΝ ενημερώθηκαν τα αρχεία μελετών που άλλαξαν από τότε με άλλον τρόπο:");
            WriteFileListing(console, finished.changedOtherwise);
            console.line(u" Ελέγξτε τους μηχανικούς των μελετών τους.");
        }
        console.line();
        console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
        return true;
    } catch (const FileError& error) {
        return TellFailed(console, error);
    }
}

}  // namespace zu::intro
