/*
 * Runs the menu for the archives of studies. VaultMain makes sure that an archive name is set,
 * tries the archive once, then loops: ask for an item, perform it inside Attempt, draw the menu
 * again. The current study and the flag justSaved are shared by the actions; the flag is raised by
 * a save and lowered by an edit of the identity.
 */
#include "core/vault/vault.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/ui/file_error_notice.h"
#include "core/vault/active_archive.h"
#include "core/vault/change_archive.h"
#include "core/vault/change_area.h"
#include "core/vault/delete_archive.h"
#include "core/vault/delete_study.h"
#include "core/vault/list_studies.h"
#include "core/vault/read_study.h"
#include "core/vault/save_study.h"
#include "core/vault/study_identity.h"

namespace zu::vault {
namespace {

// The order follows the digits of the menu: Archive is 1 and Leave is 8. Area is 0 and is chosen
// with an asterisk. A new item must be put in at the same place here and in DrawMenu.
enum class Item { Area, Archive, List, DeleteArchive, Save, Read, DeleteStudy, Identity, Leave };

constexpr TextView firstArchiveName = u"0";

void DrawMenu(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({u"", u" Α Ρ Χ Ε Ι Ο    Φ Υ Λ Α Ξ Η Σ    Μ Ε Λ Ε Τ Ω Ν",
                  u" ============================================="});
    screen.line(u" *  Αλλαγή περιοχής αρχείων             Ενεργός περιοχή...", AreaName(study));
    screen.line(u" 1  ΑΛΛΑΓΗ ΑΡΧΕΙΟΥ   (φύλαξης μελετών)  ΕΝΕΡΓΟ  ΑΡΧΕΙΟ....ARX-", study.archiveName);
    // Underlines the archive name with one dash per character: a name of two characters gets two,
    // after the four fixed dashes under ARX-.
    screen.line(u" 2  ΕΛΕΓΧΟΣ ΑΡΧΕΙΟΥ  (φύλαξης μελετών)                    ----",
                Dashes(Length(study.archiveName)));
    screen.lines({
        u" 3  ΔΙΑΓΡΑΦΗ ΑΡΧΕΙΟΥ (φύλαξης μελετών)",
        u"",
        u" 4  ΦΥΛΑΞΗ ΤΡΕΧΟΥΣΗΣ ΜΕΛΕΤΗΣ  ΣΤΟ ΑΡΧΕΙΟ",
        u" 5  ΑΝΑΓΝΩΣΗ ΜΕΛΕΤΗΣ ΑΠΟ ΤΟ ΑΡΧΕΙΟ",
        u" 6  ΔΙΑΓΡΑΦΗ ΜΕΛΕΤΗΣ ΑΠΟ ΤΟ ΑΡΧΕΙΟ",
        u"",
        u" 7  ΤΑΥΤΟΤΗΤΑ ΤΡΕΧΟΥΣΗΣ ΜΕΛΕΤΗΣ - ΥΠΟΜΝΗΜΑ",
        u"",
        u" 8  ΕΠΙΣΤΡΟΦΗ ΣΤΟ ΚΕΝΤΡΙΚΟ MENU",
        u"",
        u"",
    });
}

Item StudyArchiveMenu(Console& console, const StudyBlock& study) {
    for (;; console.tone()) {
        DrawMenu(console, study);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // The asterisk is no number, so it must be caught before ItemOf sees the answer.
        if (answer == u"*") return Item::Area;
        if (const auto item = ItemOf(answer, Item::Leave)) return *item;
    }
}

void EditIdentity(Office& office, bool& justSaved) {
    if (EditStudyIdentity(office.console, office.study)) justSaved = false;
}

void Save(Office& office, bool& justSaved) {
    const SaveOutcome outcome = SaveStudy(office);
    // An archive that fails throws out of SaveStudy, so this line isn't reached and the flag keeps
    // its value. A declined save doesn't change it either.
    if (outcome == SaveOutcome::Saved) justSaved = true;
    // Once the title or owner has been entered the user is back in the menu; the save isn't
    // repeated by itself.
    if (outcome == SaveOutcome::Untitled) EditIdentity(office, justSaved);
}

/// `justSaved` spares the user the warning before a read.
void Perform(Item item, Office& office, bool& justSaved) {
    switch (item) {
    case Item::Area: return ChangeArea(office);
    case Item::Archive: return ChangeArchive(office);
    case Item::List: return ListStudies(office);
    case Item::DeleteArchive: return DeleteArchive(office);
    case Item::Save: return Save(office, justSaved);
    case Item::Read: return ReadStudy(office, justSaved);
    case Item::DeleteStudy: return DeleteStudy(office);
    case Item::Identity: return EditIdentity(office, justSaved);
    case Item::Leave: return;
    }
}

/// Work that fails leaves the study as it was, with its area, archive and slot. The user stays in this
/// program, where he can still choose another place to save it.
void Attempt(Office& office, const auto& work) {
    // The whole block is copied because an action may change several fields before it fails. In a
    // save, archiveSlot may already have gone from 7 to 0 when the archive throws; the copy brings
    // back 7.
    const StudyBlock before = office.study;
    try {
        work();
    } catch (const FileError& error) {
        office.study = before;
        ShowFileError(office.console, error);
    }
}

}  // namespace

Program VaultMain(Office& office) {
    // OpenActiveArchive and the menu both come after this, so they find a name even for a study
    // that has none yet.
    if (office.study.archiveName.empty()) office.study.archiveName = firstArchiveName;
    UseProgramColour(office, Colour::Green);
    // The archive returned is dropped: the call is made so that a file error shows up on entry and
    // not at the first action.
    Attempt(office, [&] { OpenActiveArchive(office); });
    // The flag lives for one stay in this program and starts as false, so a save made in an
    // earlier stay doesn't spare the warning.
    for (bool justSaved = false;;) {
        const Item item = StudyArchiveMenu(office.console, office.study);
        if (item == Item::Leave) return Program::Menu;
        Attempt(office, [&] { Perform(item, office, justSaved); });
    }
}

}  // namespace zu::vault
