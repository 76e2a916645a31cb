/*
 * Deletes one study from the active archive and keeps the current study pointing at the right
 * slot. DeleteStudy opens the archive once and uses it for the choice and the removal, so the
 * number that the user confirmed is the number removed.
 */
#include "core/vault/delete_study.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/vault/active_archive.h"
#include "core/vault/note.h"

namespace zu::vault {
namespace {

// Keeps the number beside the slot's contents: the confirmation shows the contents, and the
// removal needs the number.
struct NumberedSlot {
    int number;
    StudySlot slot;
};

std::optional<NumberedSlot> AskStudy(Console& console, const StudyArchive& archive) {
    for (;;) {
        console.clear();
        console.lines({u"", u" ΔΙΑΓΡΑΦΗ ΜΕΛΕΤΗΣ", u" ----------------", u""});
        const Text answer = console.ask(u" ΔΩΣΤΕ ΑΡΙΘΜΟ :");
        if (IsEmptyOrZero(answer)) return std::nullopt;
        const auto number = OrdinalOf(answer);
        // The archive is asked only when the answer was a number. Both failures end up as an empty
        // slot and are told apart below.
        if (const auto slot = number ? archive.slot(*number) : std::nullopt) {
            return NumberedSlot{*number, *slot};
        }
        console.tone();
        if (number) console.waitForEnter(u" ΔΕΝ ΥΠΑΡΧΕΙ ΜΕΛΕΤΗ ΚΑΤΑΧΩΡΗΜΕΝΗ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ ! ");
    }
}

bool ConfirmDeletion(Console& console, const StudySlot& slot, TextView archiveName) {
    console.line();
    console.line(u" ΕΡΓΟ..........", slot.projectTitle());
    console.line(u" ΘΕΣΗ..........", slot.projectAddress());
    console.line(u" ΙΔΙΟΚΤΗΤΗΣ....", slot.ownerName());
    // The second line of a note is not shown when the first is empty.
    if (!slot.noteLine1().empty()) {
        console.lines({u" ΥΠΟΜΝΗΜΑ", JoinedNote(slot.noteLine1(), slot.noteLine2())});
    }
    console.line(DashLine(Program::Vault));
    console.toneTwice();
    console.lines({u" ΠΡΟΣΟΧΗ", u" =======", u" Είναι προτιμητέο να μην διαγράψετε τα στοιχεία του έργου,"});
    console.line(u" γιατί θα αλλάξη η αρίθμηση των υπολοίπων έργων στο αρχείο  ARX-", archiveName);
    console.lines({u" Εντούτοις το πρόγραμμα μπορεί να κάνει την διαγραφή αν επιμένετε.", u""});
    return console.confirm(u" Θέλετε πράγματι να διαγράψετε το έργο αυτό; 1/0:");
}

/// The current study must keep its own slot, or a later save would go over another study.
int SlotAfterDeletion(int slot, int deleted) {
    // With the current study in slot 5, deleting 3 gives 4, deleting 7 leaves 5, and deleting 5
    // gives 0, meaning no slot. A study without a slot stays at 0.
    if (slot == deleted) return 0;
    return slot > deleted ? slot - 1 : slot;
}

}  // namespace

void DeleteStudy(Office& office) {
    StudyBlock& study = office.study;
    const StudyArchive archive = OpenActiveArchive(office);
    const auto chosen = AskStudy(office.console, archive);
    if (!chosen || !ConfirmDeletion(office.console, chosen->slot, study.archiveName)) return;
    archive.remove(chosen->number);
    // Adjusted after the removal, so an error thrown by it leaves the slot unchanged.
    study.archiveSlot = SlotAfterDeletion(study.archiveSlot, chosen->number);
}

}  // namespace zu::vault
