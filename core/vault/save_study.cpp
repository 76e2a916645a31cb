/*
 * Stores the current study in the active archive and reports how that ended. A study under law
 * 1337 is first converted, with the user's consent, and a study without any name is turned back.
 * Both checks come before the archive is opened, so a refusal writes nothing to it. A FileError is
 * not caught here: it passes to Attempt in vault.cpp, which restores the study.
 */
#include "core/vault/save_study.h"

#include "core/lib/study/insurance.h"
#include "core/vault/active_archive.h"

namespace zu::vault {
namespace {

// The case, the legal parameters and the IKA exemption change together, because SettleIkaPercents
// in read_study.cpp takes this special case to mean that the percents are exempted.
void MakeLegalisationBefore1955(StudyBlock& study) {
    study.specialCase = SpecialCase::LegalisationBefore1955;
    ClearLegalParameters(study);
    ExemptFromIka(study);
}

/// A slot has no room for the parameters of law 1337/83.
bool ConfirmDroppingTheFines(Console& console) {
    console.clear();
    console.tone();
    console.lines({
        u" Π Ρ Ο Σ Ο Χ Η",
        u" -------------",
        u" Η μελέτη αυτή είναι : ΝΟΜΙΜΟΠΟΙΗΣΗ ΜΕ ΤΙΣ ΔΙΑΤΑΞΕΙΣ ΤΟΥ Ν1337/83.",
        u" Το αρχείο φύλαξης μελετών δεν έχει την δυνατότητα να φυλάξει τα στοιχεία",
        u" αυτού του είδους των μελετών. ",
        u" Αν θέλετε μπορείτε να φυλάξετε την μελέτη αυτή σαν απλή νομιμοποίηση",
        u" προ του 1955 (δηλαδή χωρίς τα πρόστιμα του Ν1337/83). Αν απαντήσετε",
        u" καταφατικά στην ερώτηση που ακολουθεί, το πρόγραμμα θα κάνει μόνο του",
        u" την μετατροπή αυτή και θα προχωρήσει στην φύλαξη της αλλαγμένης αυτής",
        u" μελέτης στο αρχείο.",
        u"",
    });
    return console.confirm(u" ΘΕΛΕΤΕ ΝΑ ΑΛΛΑΞΕΤΕ ΤΗΝ ΜΕΛΕΤΗ ΣΕ ΝΟΜΙΜΟΠΟΙΗΣΗ ΠΡΟ ΤΟΥ 1955; 1/0:");
}

}  // namespace

SaveOutcome SaveStudy(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    if (study.specialCase == SpecialCase::Law1337) {
        if (!ConfirmDroppingTheFines(console)) return SaveOutcome::Declined;
        // The current study itself is converted, not a copy, so the user goes on working with the
        // legalisation.
        MakeLegalisationBefore1955(study);
    }

    console.clear();
    // One of the two is enough. When both are empty, the outcome makes the caller open the
    // identity screen.
    if (study.projectTitle.empty() && study.ownerName.empty()) {
        console.tone();
        console.waitForEnter(u" ΕΧΕΤΕ ΞΕΧΑΣΕΙ ΝΑ ΔΩΣΕΤΕ ΤΙΤΛΟ !  ");
        return SaveOutcome::Untitled;
    }

    console.lines({u" Φ Υ Λ Α Ξ Η    Τ Ρ Ε Χ Ο Υ Σ Η Σ   Μ Ε Λ Ε Τ Η Σ",
                   u" ------------------------------------------------", u""});
    if (study.archiveSlot != 0 &&
        console.confirm(u" Μήπως θέλετε να διατηρήσετε στο αρχείο και τα παλαιά στοιχεία; 1/0:")) {
        // Slot 0 marks a study that has no place in the archive. For a study from slot 7, "no"
        // passes 7 to save and "yes" passes 0, so the old entry isn't named as the target.
        study.archiveSlot = 0;
    }
    // The number returned is kept, so the message below shows the real place and the next save
    // starts from it.
    study.archiveSlot = OpenActiveArchive(office).save(study, study.archiveSlot);

    console.emptyLines(2);
    console.line(u" Η Μελέτη αυτή καταχωρήθηκε στο αρχείο  ARX-", study.archiveName, u"   με AA=",
                 study.archiveSlot);
    console.line();
    console.waitForEnter(u" <ENTER>=Επιστροφή  ");
    return SaveOutcome::Saved;
}

}  // namespace zu::vault
