/*
 * Shows and edits the texts that identify a study: three single-line fields and a note. AskItem
 * redraws the screen with the current values before each question, and EditStudyIdentity sends the
 * choice to the text editor or the note editor until the user leaves. Changes go directly into the
 * study passed in.
 */
#include "core/vault/study_identity.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/files/study_slot.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "core/vault/note.h"

namespace zu::vault {
namespace {

// A pointer to member lets one row serve both to draw a field and to edit it. The label stands in
// the menu, the caption goes before the old value and the question asks for the new one.
struct TextItem {
    Text StudyBlock::*field;
    TextView label;
    TextView caption;
    TextView question;
};

// The table is indexed by the number typed, counting from 1, so the order of the rows must agree
// with the digits in the labels.
constexpr NumberedTable<TextItem, 3> textItems = {{{
    {&StudyBlock::projectTitle, u" 1  ΤΙΤΛΟΣ ΕΡΓΟΥ........:", u" ΤΙΤΛΟΣ ΕΡΓΟΥ : ", u" ΔΩΣΤΕ ΝΕΟ ΤΙΤΛΟ : "},
    {&StudyBlock::projectAddress, u" 2  ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ.....:", u" ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ : ",
     u" ΔΩΣΤΕ ΝΕA ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ : "},
    {&StudyBlock::ownerName, u" 3  ΙΔΙΟΚΤΗΤΗΣ..........:", u" ΙΔΙΟΚΤΗΤΗΣ : ", u" ΔΩΣΤΕ ΝΕΟN ΙΔΙΟΚΤΗΤΗ : "},
}}};
// It follows the last row of the table and is the highest choice accepted. It must never be used
// as an index into textItems.
constexpr int noteItem = 4;

void DrawIdentity(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({u"", u" Τ Α Υ Τ Ο Τ Η Τ Α    Μ Ε Λ Ε Τ Η Σ    -    Υ Π Ο Μ Ν Η Μ Α",
                  u" ==========================================================", u""});
    screen.write(u" ΤΡΕΧΟΥΣΑ ΜΕΛΕΤΗ");
    if (study.archiveSlot != 0) {
        screen.write(u"         AA μελέτης=", study.archiveSlot, u"       ΣΤΟ ΑΡΧΕΙΟ ARX-",
                     study.archiveName);
    }
    screen.line();
    screen.line(u" ---------------");
    for (const TextItem& item : textItems) screen.line(item.label, study.*item.field);
    screen.lines(
        {u"", u" 4  ΥΠΟΜΝΗΜΑ:", u"    ---------", JoinedNote(study.noteLine1, study.noteLine2), u""});
}

std::optional<int> AskItem(Console& console, const StudyBlock& study) {
    for (;; console.tone()) {
        DrawIdentity(console, study);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // Blank and zero leave the screen; anything else outside 1 to 4 sounds the tone and is
        // asked again.
        if (IsEmptyOrZero(answer)) return std::nullopt;
        if (const auto choice = ChoiceOf(answer, 1, noteItem)) return choice;
    }
}

void EditTextItem(Console& console, StudyBlock& study, const TextItem& item) {
    console.line(item.caption, study.*item.field);
    console.line(DashLine(Program::Vault));
    // The length limit is taken from the same member that is edited, so it can't drift from the
    // field's width.
    EditText(console, study, item.question, study.*item.field, {WidthOf(item.field)});
}

}  // namespace

bool EditStudyIdentity(Console& console, StudyBlock& study) {
    bool edited = false;
    while (const auto item = AskItem(console, study)) {
        // Set before the editor runs, so a choice counts even if the text stays the same. The
        // vault menu then no longer takes the study as just saved, which at worst costs the user
        // one more question.
        edited = true;
        console.line(DashLine(Program::Vault));
        if (*item == noteItem) {
            EditNote(console, study);
        } else {
            EditTextItem(console, study, textItems[*item]);
        }
    }
    return edited;
}

}  // namespace zu::vault
