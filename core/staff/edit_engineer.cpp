/*
 * Corrects the particulars of an engineer already in the file. EditEngineer asks for the number
 * once, then alternates between AskItem, which shows the record and takes the choice of an item,
 * and AskNewText, which edits that item's text. Each changed text is handed to the archive before
 * the record is shown again, so there is no final confirmation and no way to undo a whole session.
 */
#include "core/staff/edit_engineer.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "core/staff/engineer_items.h"

namespace zu::staff {
namespace {

constexpr int questionRow = 23;

void DrawHeading(Screen& screen) {
    screen.clear();
    screen.line(u" ΕΛΕΓΧΟΣ - ΔΙΟΡΘΩΣΗ ΣΤΟΙΧΕΙΩΝ ΣΥΓΚΕΚΡΙΜΕΝΟΥ ΜΗΧΑΝΙΚΟΥ");
    screen.write(u" ΔΩΣΤΕ ΑΡΙΘΜΟ : ");
}

std::optional<EngineerNumber> AskNumber(Console& console) {
    // The tone is in the loop's step, so it sounds after a rejected answer and not on the first
    // showing.
    for (;; console.tone()) {
        DrawHeading(console);
        const Text answer = console.ask();
        if (IsEmptyOrZero(answer)) return std::nullopt;
        // Whether such an engineer exists is left to the caller to check.
        if (const auto number = OrdinalOf(answer)) return EngineerNumber(*number);
    }
}

/// Shows the engineer, and asks which of his particulars is to change.
const EngineerItem* AskItem(Console& console, EngineerNumber number, const EngineerRecord& engineer) {
    for (;; console.tone()) {
        DrawHeading(console);
        console.line(number.value());
        for (const EngineerItem& item : engineerItems) console.line(item.label, engineer.*item.field);
        console.line(DashLine(Program::Staff));
        const Text answer = console.ask(u" Αν θέλετε να τροποποιήσετε κάτι δώστε AA=");
        if (IsEmptyOrZero(answer)) return nullptr;
        // The typed number serves directly as the index into the table, so it must agree with the
        // number in the label.
        if (const auto choice = ChoiceOf(answer, 1, engineerItems.size())) return &engineerItems[*choice];
    }
}

/// Nothing when the item is to stay as it is.
std::optional<Text> AskNewText(Console& console, StudyBlock& study, const EngineerItem& item,
                               const Text& old) {
    console.blankRow(questionRow, Frame::columns);
    Text text = old;
    EditText(console, study, item.editQuestion, text, {WidthOf(item.field)});
    // An unchanged text causes no write to the file.
    if (text == old) return std::nullopt;
    // A surname of blanks alone counts as empty. The other items may be emptied.
    if (item.field == &EngineerRecord::surname && Trimmed(text).empty()) {
        console.tone();
        console.waitForEnter(u"Δεν μπορείτε να διαγράψετε παντελώς το επώνυμο !  ");
        return std::nullopt;
    }
    return text;
}

}  // namespace

void EditEngineer(Console& console, StudyBlock& study, EngineerArchive& engineers) {
    const auto number = AskNumber(console);
    if (!number) return;
    if (!engineers.exists(*number)) {
        console.tone();
        console.waitForEnter(u"ΔΕΝ ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΚΑΤΑΧΩΡΗΜΕΝΟΣ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ ! ");
        return;
    }
    // The record is looked up anew on each turn, so the screen shows the correction just made.
    while (const EngineerItem* item = AskItem(console, *number, engineers[*number])) {
        if (const auto text = AskNewText(console, study, *item, engineers[*number].*item->field)) {
            engineers.change(*number, item->field, *text);
        }
    }
}

}  // namespace zu::staff
