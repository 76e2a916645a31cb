#include "core/intro/unfinished_deletion.h"

#include "core/lib/files/engineer_deletion.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/lib/ui/file_listing.h"

namespace zu::intro {

bool FinishUnfinishedDeletion(Office& office) {
    const auto deletion = EngineerDeletion::unfinished(office.folder);
    if (!deletion) return true;

    Console& console = office.console;
    console.clear();
    console.tone();
    console.lines({u"", u" ΠΡΟΣΟΧΗ", u" -------"});
    console.line(u" Η διαγραφή του μηχανικού με AA=", deletion->deleted().value(), u"δεν είχε ολοκληρωθεί.");
    try {
        const std::vector<Text> renumbered = deletion->finish();
        console.line(u" Ολοκληρώθηκε τώρα.");
        if (!renumbered.empty()) {
            console.line(u" Ενημερώθηκαν τα αρχεία μελετών:");
            WriteFileListing(console, renumbered);
        }
        console.line();
        console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
        return true;
    } catch (const FileError& error) {
        console.line(u" ", DescribeFailedFile(error));
        console.line(u" ", error.reason());
        if (const auto room = error.roomNeeded()) console.line(u" ", DescribeRoomNeeded(*room));
        console.lines({u"", u" Διορθώστε το πρόβλημα και ξεκινήστε πάλι το πρόγραμμα."});
        console.waitForEnter(u" Δώστε <ENTER> για να τερματιστεί το πρόγραμμα.");
        return false;
    }
}

}  // namespace zu::intro
