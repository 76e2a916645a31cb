/*
 * Adds one engineer to the file through a question-and-answer screen. AddEngineer refuses at once
 * when the archive is full; otherwise AskParticulars walks engineerItems in table order and fills
 * a record that exists in memory alone. An empty surname or a namesake ends the addition with
 * nothing stored. The record reaches the archive after the user confirms it, and the archive then
 * gives back the number shown to him.
 */
#include "core/staff/add_engineer.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "core/staff/engineer_items.h"

namespace zu::staff {
namespace {

constexpr int firstQuestionRow = 4;
constexpr int confirmationRow = 24;
constexpr TextView returnPrompt = u" ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΕΠΙΣΤΡΕΨΕΤΕ  ";

/// Whether an engineer of this name is in the file already, in which case the user has been told so.
bool RefusesNamesake(Console& console, const EngineerArchive& engineers, const EngineerRecord& engineer) {
    // The walk stops at the first number that does not exist, so it relies on engineers being
    // numbered without gaps.
    for (EngineerNumber number = firstEngineer; engineers.exists(number); ++number) {
        const EngineerRecord& other = engineers[number];
        if (other.surname != engineer.surname || other.firstName != engineer.firstName) continue;
        console.toneTwice();
        console.line(u" ΤΟ ΟΝΟΜΑ ΑΥΤΟ ΕΧΕΙ ΚΑΤΑΧΩΡΗΘΗ ΜΕ AA=", number.value());
        console.waitForEnter(returnPrompt);
        return true;
    }
    return false;
}

/// A text longer than its field is refused, as on the edit screen, and asked for again.
Text AskItem(Console& console, StudyBlock& study, const EngineerItem& item, int row) {
    const TextLimit limit{WidthOf(item.field)};
    for (;;) {
        console.blankRow(row, Frame::columns);  // a long answer may have run on into this row
        Text answer = GreekLineInput(console, study, item.addQuestion);
        // A text exactly as long as the field still passes.
        if (Length(answer) <= limit.length) return answer;
        WarnTooLong(console, limit);
    }
}

/// Nothing when the addition is given up.
std::optional<EngineerRecord> AskParticulars(Console& console, StudyBlock& study,
                                             const EngineerArchive& engineers) {
    EngineerRecord engineer;
    int row = firstQuestionRow;
    for (const EngineerItem& item : engineerItems) {
        // The extra step leaves a blank row before the speciality: the first three items take rows
        // 4 to 6, the other sixteen rows 8 to 23, just above confirmationRow.
        if (item.field == &EngineerRecord::speciality) ++row;
        engineer.*item.field = AskItem(console, study, item, row++);
        // This works as the way out because the surname is the first item of the table. Once it is
        // filled in, later empty answers are accepted.
        if (IsEmptyOrZero(engineer.surname)) return std::nullopt;
        // The check has to wait for the first name, as both names are compared.
        if (item.field == &EngineerRecord::firstName && RefusesNamesake(console, engineers, engineer)) {
            return std::nullopt;
        }
    }
    return engineer;
}

}  // namespace

void AddEngineer(Console& console, StudyBlock& study, EngineerArchive& engineers) {
    for (;;) {
        console.clear();
        console.line(u" ΕΙΣΑΓΩΓΗ ΝΕΟΥ ΜΗΧΑΝΙΚΟΥ ΣΤΟ ΑΡΧΕΙΟ");
        console.line(u" ( <ENTER> Στο επώνυμο = ακύρωση διαδικασίας εισαγωγής )");
        if (engineers.count() == EngineerArchive::capacity) {
            console.toneTwice();
            console.waitForEnter(u"ΤΟ ΑΡΧΕΙΟ ΔΕΝ ΔΕΧΕΤΑΙ ΠΕΡΙΣΣΟΤΕΡΟΥΣ ΑΠΟ 99 ΜΗΧΑΝΙΚΟΥΣ  ");
            return;
        }
        console.line(DashLine(Program::Staff));
        const auto engineer = AskParticulars(console, study, engineers);
        if (!engineer) return;
        console.blankRow(confirmationRow, Frame::columns);
        // A refusal drops all the answers and begins again with an empty record.
        if (!console.confirm(u" ΣΩΣΤΑ; 1/0:")) continue;

        const EngineerNumber number = engineers.add(*engineer);
        console.line(u" Τα στοιχεία αυτά καταχωρήθηκαν στο αρχείο μηχανικών με ΑΑ=", number.value());
        console.waitForEnter(returnPrompt);
        return;
    }
}

}  // namespace zu::staff
