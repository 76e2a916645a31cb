/*
 * Replaces the current study by one chosen from the active archive. All the work is done on a
 * copy: the slot is read, the user confirms, the IKA percents are settled and the older figures
 * are asked for. The current study is overwritten in the last step, so leaving earlier keeps it
 * whole.
 */
#include "core/vault/read_study.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/insurance.h"
#include "core/vault/active_archive.h"
#include "core/vault/older_studies.h"

namespace zu::vault {
namespace {

// The generation travels with the study because CompleteOlderStudy needs it after the slot itself
// is gone.
struct SavedStudy {
    StudyBlock study;
    SlotGeneration generation;
};

std::optional<SavedStudy> AskStudy(Console& console, const StudyArchive& archive, const StudyBlock& current) {
    for (;;) {
        console.clear();
        console.lines({u"", u" Α Ν Α Γ Ν Ω Σ Η    Α Λ Λ Η Σ   Μ Ε Λ Ε Τ Η Σ",
                       u" --------------------------------------------", u""});
        const Text answer = console.ask(u" ΔΩΣΤΕ ΑΡΙΘΜΟ ΜΕΛΕΤΗΣ ΑΑ = ");
        const auto number = OrdinalOf(answer);
        if (!number) {
            // An answer that is no ordinal ends the question, with a tone unless it was blank or
            // zero. A valid number that gives no study is asked again.
            if (!IsEmptyOrZero(answer)) console.tone();
            return std::nullopt;
        }
        const auto slot = archive.slot(*number);
        // The result is empty both for a number without a slot and for a slot that can't be read;
        // the message below tells them apart by testing the slot.
        if (auto study = slot ? slot->readOver(current) : std::nullopt) {
            // SaveStudy later passes this number to the archive, unless the user chooses to keep
            // the old entry too.
            study->archiveSlot = *number;
            return SavedStudy{*study, slot->generation()};
        }
        console.tone();
        console.waitForEnter(slot ? u" Η μελέτη αυτή είναι κατεστραμμένη στο αρχείο και δεν διαβάζεται.  "
                                  : u" ΔΕΝ ΥΠΑΡΧΕΙ ΜΕΛΕΤΗ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ !  ");
    }
}

bool ConfirmLosingTheStudy(Console& console) {
    console.tone();
    console.line(u" ΠΡΟΣΟΧΗ ! Με την ενέργεια αυτή θα σβύσετε την τρέχουσα μελέτη.");
    return console.confirm(u" ΝΑ ΠΡΟΧΩΡΗΣΩ;  1/0:");
}

/// No slot holds the two percents, and a legalisation sets them to 0: that must not pass to another study.
void SettleIkaPercents(StudyBlock& study, SpecialCase replaced, const SettingsFile& settingsFile) {
    // Three cases: a legalisation read in is exempted; an ordinary study that replaces a
    // legalisation takes both percents from the settings; otherwise they stay as readOver left
    // them. Without the second case, an ordinary study read after a legalisation would go on with
    // 0%.
    if (study.specialCase == SpecialCase::LegalisationBefore1955) {
        ExemptFromIka(study);
    } else if (replaced == SpecialCase::LegalisationBefore1955 || replaced == SpecialCase::Law1337) {
        const Settings settings = settingsFile.read();
        study.ikaPercent = settings[Setting::IkaPercent];
        study.giftStampPercent = settings[Setting::GiftStampPercent];
    }
}

}  // namespace

void ReadStudy(Office& office, bool justSaved) {
    StudyBlock& current = office.study;
    auto saved = AskStudy(office.console, OpenActiveArchive(office), current);
    if (!saved) return;
    const bool hasBudget = current.budget != 0 || current.areaBudget != 0;
    // The question comes once a readable study has been found, and is spared when there is no
    // budget to lose or the study has just been saved.
    if (hasBudget && !justSaved && !ConfirmLosingTheStudy(office.console)) return;

    // This needs the special case of the study being replaced, so it must run before the
    // assignment below.
    SettleIkaPercents(saved->study, current.specialCase, office.settings);
    CompleteOlderStudy(office.console, saved->study, saved->generation);
    current = saved->study;
}

}  // namespace zu::vault
