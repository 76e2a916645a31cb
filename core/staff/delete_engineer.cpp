#include "core/staff/delete_engineer.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/files/study_archive.h"
#include "core/lib/study/renumbering.h"
#include "core/staff/renumber_archives.h"

namespace zu::staff {
namespace {

std::optional<EngineerNumber> AskEngineer(Console& console, const EngineerArchive& engineers) {
    for (;;) {
        console.clear();
        console.lines({u"", u" ΔΙΑΓΡΑΦΗ ΜΗΧΑΝΙΚΟΥ", u" ------------------", u""});
        const Text answer = console.ask(u" ΔΩΣΤΕ ΑΡΙΘΜΟ : ");
        if (IsEmptyOrZero(answer)) return std::nullopt;
        const auto number = OrdinalOf(answer);
        if (number && engineers.exists(*number)) return number;
        console.tone();
        if (number) console.waitForEnter(u" ΔΕΝ ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΚΑΤΑΧΩΡΗΜΕΝΟΣ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ ! ");
    }
}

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

}  // namespace

void DeleteEngineer(Office& office, EngineerArchive& engineers) {
    const auto number = AskEngineer(office.console, engineers);
    if (!number || !ConfirmDeletion(office.console, engineers[*number])) return;

    // Once the engineer is gone, no error may keep the user from naming the archives.
    const std::vector<Text> fileNames = ArchiveFileNames(office.folder);
    engineers.remove(*number);
    RenumberEngineers(office.study, *number);
    RenumberArchives(office, fileNames, *number);
}

}  // namespace zu::staff
