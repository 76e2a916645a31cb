/*
 * Deletes a whole archive of the active area once the user has named and confirmed it.
 * DeleteArchive then opens the active archive again, which creates it empty if it was the one
 * erased.
 */
#include "core/vault/delete_archive.h"

#include "core/lib/office/dash_line.h"
#include "core/lib/ui/file_listing.h"
#include "core/vault/active_archive.h"

namespace zu::vault {
namespace {

Text AskName(Console& console, TextView areaName, std::span<const Text> fileNames) {
    for (;; console.tone()) {
        console.clear();
        console.lines({u"", u" Δ Ι Α Γ Ρ Α Φ Η    Α Ρ Χ Ε Ι Ο Υ", u" ================================", u""});
        console.line(u" Ενεργός περιοχή φύλαξης αρχείων....", areaName);
        WriteFileListing(console, fileNames);
        console.lines({u"", u" Δώστε το όνομα του αρχείου μελετών που θέλετε να διαγράψετε:"});
        // An empty name also ends the loop, and the caller takes it as giving up.
        if (Text name = console.ask(u" ARX-"); IsArchiveName(name)) return name;
    }
}

bool ConfirmDeletion(Console& console, TextView name) {
    console.line();
    console.toneTwice();
    console.line(DashLine(Program::Vault));
    console.line(u" ΠΡΟΣΟΧΗ ! Πρόκειται να διαγράψετε όλες τις μελέτες που");
    console.line(u" περιέχονται στο αρχείο  ARX-", name);
    console.line();
    return console.confirm(u" Να προχωρήσω στην διαγραφή;  1/0:");
}

}  // namespace

void DeleteArchive(Office& office) {
    StudyBlock& study = office.study;
    const Folder area = AreaFolder(office.folder, study.archiveArea);
    const Text name = AskName(office.console, AreaName(study), ArchiveFileNames(area));
    if (name.empty() || !ConfirmDeletion(office.console, name)) return;

    StudyArchive(area, name).erase();
    // If the active archive was erased, its new, empty file no longer has the study's slot, so the
    // slot is reset to 0. After the deletion of another archive the slot is still found and stays.
    if (!OpenActiveArchive(office).slot(study.archiveSlot)) study.archiveSlot = 0;
}

}  // namespace zu::vault
