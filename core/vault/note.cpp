#include "core/vault/note.h"

#include "core/lib/files/study_slot.h"
#include "core/lib/ui/greek_line_input.h"

namespace zu::vault {
namespace {

/// The note takes two lines of the slot.
int LineLength() {
    return WidthOf(&StudyBlock::noteLine1);
}

constexpr int editorCapacity = 2 * Frame::columns;

void WarnOfCut(Console& console, TextView keptText) {
    console.tone();
    console.lines({u" ΕΝΗΜΕΡΩΣΗ: Οι χαρακτήρες πέραν του 96 που δώσατε , θα αγνοηθούν.",
                   u" Σαν υπόμνημα θα παραμείνει το εξής κείμενο:", u"", keptText, u""});
    console.waitForEnter(u" ΔΩΣΤE <ENTER> ΓΙΑ ΝΑ ΠΡΟΧΩΡΗΣΕΤΕ  ");
}

}  // namespace

Text JoinedNote(TextView line1, TextView line2) {
    // A blank between two words is lost in the archive when it ends the first line.
    return Trimmed(Padded(line1, LineLength()).append(line2));
}

void EditNote(Console& console, StudyBlock& study) {
    console.line(u" (0) ΔΩΣΤΕ ΥΠΟΜΝΗΜΑ: (ΕΩΣ 96 ΧΑΡΑΚΤΗΡΕΣ)");
    const Text answer = GreekLineInput(console, study, u"", editorCapacity);
    if (answer.empty()) return;
    const int longestNote = 2 * LineLength();
    const Text note = answer == u"0" ? u"" : Left(answer, longestNote);
    if (Length(answer) > longestNote) WarnOfCut(console, note);
    study.noteLine1 = Left(note, LineLength());
    study.noteLine2 = note.substr(study.noteLine1.size());
}

}  // namespace zu::vault
