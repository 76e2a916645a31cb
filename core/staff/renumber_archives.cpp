/*
 * Asks the user for his study archives one by one and renumbers the engineers in each after a
 * deletion. RenumberArchives keeps two lists while AskArchiveName supplies names: `done` guards
 * against renumbering an archive twice, and `failed` collects those that raised a FileError. The
 * names shown at the start are a reminder and are not worked through automatically. The caller
 * receives the failures that no later attempt made good.
 */
#include "core/staff/renumber_archives.h"

#include <vector>

#include "core/lib/files/study_archive.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/lib/ui/file_listing.h"

namespace zu::staff {
namespace {

void DrawReminder(Console& console, std::span<const Text> fileNames) {
    console.clear();
    console.lines(
        {u" Σας θυμίζουμε ότι έχετε χρησιμοποιήση τα εξής αρχεία ARX-....:", DashLine(Program::Staff)});
    console.write(Blanks(43));
    WriteFileListing(console, fileNames);
    console.line(DashLine(Program::Staff));
    console.tone();
    console.lines({
        u" ΠΡΟΣΟΧΗ",
        u" ΔΩΣΤΕ  ένα-προς-ένα  ΟΛΑ ΤΑ ΟΝΟΜΑΤΑ ΤΩΝ ΑΡΧΕΙΩΝ που έχετε χρησιμοποιήσει.",
        u" Προσέξτε να δώσετε το όνομα κάθε αρχείου ΜΟΝΟΝ ΜΙΑ ΦΟΡΑ.",
        u" Οταν τελειώσετε με  -ΟΛΑ-  τα αρχεία , δώστε <ENTER>",
        DashLine(Program::Staff),
    });
}

/// Nothing when the user is sure that he has named them all.
std::optional<Text> AskArchiveName(Console& console) {
    for (;;) {
        const Text name = console.ask(u" ARX-");
        // The empty name is excluded explicitly, so that <ENTER> alone reaches the question that
        // ends the list.
        if (!name.empty() && IsArchiveName(name)) return name;
        console.tone();
        // Both a wrong name and a "no" to this question lead back to asking for a name.
        if (name.empty() &&
            console.confirm(u" Είστε βέβαιος ότι δώσατε όλα τα αρχεία μελετών που χρησιμοποιείτε;  1/0:")) {
            return std::nullopt;
        }
    }
}

/// An archive among those `done` is left alone: a second renumbering would give its studies to others.
void RenumberArchiveFile(Console& console, const StudyArchive& archive, EngineerNumber deleted,
                         std::vector<StudyArchive>& done) {
    if (!archive.exists()) {
        console.tone();
        console.line(u" Δεν υπάρχει αρχείο με αυτό το όνομα.");
    } else if (archive.isAmong(done)) {
        console.line(u" Το αρχείο αυτό έχει ήδη ενημερωθεί.");
    } else {
        archive.renumberEngineers(deleted);
        // Recorded after the renumbering has returned: an archive whose renumbering throws stays
        // out of `done` and can be named again.
        done.push_back(archive);
    }
}

}  // namespace

std::vector<StudyArchive> RenumberArchives(Office& office, std::span<const Text> fileNames,
                                           EngineerNumber deleted) {
    Console& console = office.console;
    DrawReminder(console, fileNames);
    std::vector<StudyArchive> done;
    std::vector<StudyArchive> failed;
    while (const auto name = AskArchiveName(console)) {
        const StudyArchive archive(office.folder, *name);
        // The error is caught for each archive separately, so one that fails does not keep the
        // rest from being renumbered.
        try {
            RenumberArchiveFile(console, archive, deleted, done);
        } catch (const FileError& error) {
            failed.push_back(archive);
            console.tone();
            console.line(u" ", DescribeFailedFile(error));
            console.line(u" ", error.reason());
            if (const auto room = error.roomNeeded()) console.line(u" ", DescribeRoomNeeded(*room));
            console.line(u" Το αρχείο ΔΕΝ ενημερώθηκε. Μπορείτε να δώσετε ξανά το όνομά του.");
        }
    }
    // An archive that failed at first and succeeded when named again is in both lists, and must
    // not be reported as left behind.
    std::erase_if(failed, [&](const StudyArchive& archive) { return archive.isAmong(done); });
    return failed;
}

}  // namespace zu::staff
