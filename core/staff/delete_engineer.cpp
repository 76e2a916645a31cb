/*
 * Removes an engineer and carries the change of numbering through to the current study and the
 * study archives. DeleteEngineer first passes the steps that can still be abandoned: an earlier
 * deletion left unfinished, the choice of engineer, the confirmation and the check of disk room.
 * EngineerDeletion::begin then starts the deletion, the study in memory and the archives named by
 * the user follow, and end closes it with the list of archives that failed. Whatever end reports
 * as left behind is shown to the user.
 */
#include "core/staff/delete_engineer.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/files/engineer_deletion.h"
#include "core/lib/files/study_archive.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/lib/ui/file_listing.h"
#include "core/staff/renumber_archives.h"

namespace zu::staff {
namespace {

void DrawTitle(Console& console) {
    console.clear();
    console.lines({u"", u" ΔΙΑΓΡΑΦΗ ΜΗΧΑΝΙΚΟΥ", u" ------------------", u""});
}

/// A second deletion would write its own record over the one that the archives left behind still need.
void RefuseWhileUnfinished(Console& console) {
    DrawTitle(console);
    console.tone();
    console.lines({u" Η προηγούμενη διαγραφή μηχανικού δεν έχει ολοκληρωθεί.",
                   u" Θα ολοκληρωθεί όταν ξεκινήσετε πάλι το πρόγραμμα."});
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

// An empty or zero answer gives up. An answer that is no number brings a tone and the question
// again, while a number without an engineer also gets a message.
std::optional<EngineerNumber> AskEngineer(Console& console, const EngineerArchive& engineers) {
    for (;;) {
        DrawTitle(console);
        const Text answer = console.ask(u" ΔΩΣΤΕ ΑΡΙΘΜΟ : ");
        if (IsEmptyOrZero(answer)) return std::nullopt;
        const auto number = OrdinalOf(answer);
        if (number && engineers.exists(EngineerNumber(*number))) return EngineerNumber(*number);
        console.tone();
        if (number) console.waitForEnter(u" ΔΕΝ ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΚΑΤΑΧΩΡΗΜΕΝΟΣ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ ! ");
    }
}

// Shows the names first, so that the user can see whether he typed the number he meant.
bool ConfirmDeletion(Console& console, const EngineerRecord& engineer) {
    console.line();
    console.line(u" ΕΠΩΝΥΜΟ................", engineer.surname);
    console.line(u" ΟΝΟΜΑ..................", engineer.firstName);
    console.toneTwice();
    console.lines({
        u" ΠΡΟΣΟΧΗ",
        u" =======",
        u" Είναι προτιμητέο να μην διαγράψετε τα στοιχεία του μηχανικού,",
        u" γιατί θα αλλάξει η αρίθμηση των υπολοίπων μηχανικών στο αρχείο ST-MHX.",
        u" Εντούτοις το πρόγραμμα μπορεί να κάνει την διαγραφή αν επιμένετε.",
        u" Αν όμως έχετε φυλάξει μελέτες σε περιοχές ΕΚΤΟΣ της περιοχής (directory)",
        u" όπου είναι φυλαγμένο το πρόγραμμα, ΑΠΑΓΟΡΕΥΕΤΑΙ να προχωρήσετε στην",
        u" διαγραφή των στοιχείων οποιουδήποτε μηχανικού.",
        u"",
    });
    return console.confirm(u" Θέλετε πράγματι να διαγράψετε τον μηχανικό αυτόν; 1/0:");
}

/// Each archive is written anew beside the old one: a disk that cannot hold both would fail half-way.
void RefuseForWantOfRoom(Console& console, std::uintmax_t roomNeeded) {
    console.line();
    console.tone();
    console.line(u" Δεν υπάρχει αρκετός ελεύθερος χώρος για την ενημέρωση των αρχείων.");
    console.line(u" ", DescribeRoomNeeded(roomNeeded));
    console.line(u" Ο μηχανικός ΔΕΝ διαγράφηκε.");
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

/// The record of the deletion stays for these archives, and the next start renumbers them.
void TellLeftBehind(Console& console, std::span<const Text> fileNames) {
    console.line();
    console.tone();
    console.line(u" ΔΕΝ ενημερώθηκαν τα αρχεία μελετών:");
    WriteFileListing(console, fileNames);
    console.line(u" Θα ενημερωθούν πριν τα χρησιμοποιήσετε, ή όταν ξεκινήσετε πάλι το πρόγραμμα.");
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

}  // namespace

void DeleteEngineer(Office& office, EngineerArchive& engineers) {
    if (EngineerDeletion::unfinished(office.folder)) return RefuseWhileUnfinished(office.console);
    const auto number = AskEngineer(office.console, engineers);
    // The order of the tests matters: without a number there is no engineer to look up.
    if (!number || !ConfirmDeletion(office.console, engineers[*number])) return;

    // Once the engineer is gone, no error may keep the user from naming the archives.
    const std::vector<Text> fileNames = ArchiveFileNames(office.folder);
    // This is the last point where the deletion can be refused with nothing changed, which is what
    // the notice tells the user.
    if (const auto roomNeeded = EngineerDeletion::roomLacking(office.folder, fileNames)) {
        return RefuseForWantOfRoom(office.console, *roomNeeded);
    }
    const EngineerDeletion deletion = EngineerDeletion::begin(office.folder, engineers, *number, fileNames);
    // The study in memory is not among the archive files, so it needs its own renumbering. If
    // engineer 3 goes, a reference to engineer 5 has to become 4.
    RenumberEngineers(office.study, *number);
    const std::vector<StudyArchive> failed = RenumberArchives(office, fileNames, *number);
    // The notice follows what end returns and not `failed` itself, since the deletion decides
    // which archives still wait.
    if (const std::vector<Text> leftBehind = deletion.end(failed); !leftBehind.empty()) {
        TellLeftBehind(office.console, leftBehind);
    }
}

}  // namespace zu::staff
