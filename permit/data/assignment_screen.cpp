/*
 * Lets the user assign studies and supervisions to engineers in two nested loops. The outer one
 * asks for an engineer, whom LookUpEngineer finds by number or surname; the inner one,
 * AskStudiesOf, takes study codes for that engineer until an empty answer or a zero. AssignByCode
 * changes the study at once, and both loops redraw the screen from it, so a new assignment shows
 * without a message. The archive of engineers is only read.
 */
#include "permit/data/assignment_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"
#include "core/lib/ui/study_lines.h"
#include "permit/data/study_code.h"

namespace zu::data {
namespace {

// The columns where the names start. Nothing moves the cursor to them, so the labels in front of a
// designer's name have to fill 25 columns.
constexpr int designerColumn = 26;
constexpr int supervisorColumn = 53;
constexpr int engineerRow = 21;

/// A long name is cut, so that it runs neither into its neighbour nor into the next row.
Text NamesOf(Assignment assignment, const EngineerArchive& engineers) {
    Text designer = engineers[assignment.designer].name();
    if (assignment.supervisor == nobody) return designer;
    // The designer gets 53 - 26 = 27 columns, which brings the supervisor to column 53. The + 1
    // counts that column itself as part of the supervisor's space.
    return Fitted(designer, supervisorColumn - designerColumn) +
           Left(engineers[assignment.supervisor].name(), Frame::columns - supervisorColumn + 1);
}

void DrawAssignments(Screen& screen, const StudyBlock& study, const EngineerArchive& engineers) {
    screen.clear();
    screen.line(u" ΑΝΑΘΕΣΗ ΜΕΛΕΤΩΝ ΚΑΙ ΕΠΙΒΛΕΨΕΩΝ ΣΤΟΥΣ ΜΗΧΑΝΙΚΟΥΣ");
    screen.line(u" ΑΑ  ΕΙΔΟΣ ΜΕΛΕΤΗΣ       ΜΕΛΕΤΗΤΗΣ                   ΕΠΙΒΛΕΠΩΝ");
    screen.line(DashLine(Program::Data));
    for (const StudyKind kind : allStudyKinds) {
        screen.line(KindLabel(kind), NamesOf(study[kind].engineerAssignment, engineers));
    }
    // The engineer of the concrete work is held in a field of his own, outside the table of study
    // kinds, and therefore needs a separate row.
    screen.line(u" 17 ΚΑΤΑΣΚΕΥΗ BETON ARME:", engineers[study.concreteEngineer].name());
}

void DrawChosenEngineer(Screen& screen, EngineerNumber engineer, const EngineerArchive& engineers) {
    // Here nobody is a real choice: the codes that follow are assigned to nobody, which the screen
    // announces as a deletion.
    if (engineer == nobody) {
        screen.lineAt(engineerRow, 21, u"Διαγραφή Μηχανικού");
    } else {
        screen.lineAt(engineerRow, 1, u" ΜΗΧΑΝΙΚΟΣ (Aρ= ", engineer.value(), u"): ",
                      engineers[engineer].name());
    }
}

// Goes through the archive by number and stops at the first number that does not exist. The
// beginning of a surname is enough, and where several match, the lowest number wins. An empty
// beginning would match the first engineer, but EditAssignments returns before that can happen.
std::optional<EngineerNumber> FirstWithSurname(const EngineerArchive& engineers, TextView beginning) {
    for (EngineerNumber number = firstEngineer; engineers.exists(number); ++number) {
        if (WholeField(engineers[number], &EngineerRecord::surname).starts_with(beginning)) return number;
    }
    return std::nullopt;
}

std::optional<EngineerNumber> WithNumber(const EngineerArchive& engineers, TextView answer) {
    const auto number = ChoiceOf(answer, 1, engineers.count());
    if (!number) return std::nullopt;
    return EngineerNumber(*number);
}

/// The engineer of this number or surname, or `nobody` for "0". Any other answer is refused.
std::optional<EngineerNumber> LookUpEngineer(Console& console, const EngineerArchive& engineers,
                                             TextView answer) {
    // Has to come first: an answer with the numeric value 0 is taken for a surname below, and "0"
    // would be searched for as a name.
    if (answer == u"0") return nobody;
    const double number = NumericValue(answer);
    const auto engineer = number == 0 ? FirstWithSurname(engineers, answer) : WithNumber(engineers, answer);
    if (engineer) return engineer;

    console.tone();
    if (number == 0) {
        console.waitForEnter(u" Αυτό το όνομα δεν έχει καταχωρηθεί στο αρχείο μηχανικών  ");
    } else if (number > 0 && IsWhole(number)) {
        console.waitForEnter(u" Σε αυτόν τον αριθμό δεν έχει καταχωρηθεί κανένας μηχανικός  ");
    }
    return std::nullopt;
}

// The messages wait for Enter, because AskStudiesOf clears the screen right after. A malformed
// code gets only the tone.
void RefuseCode(Console& console, CodeRefusal refusal) {
    console.tone();
    switch (refusal) {
    case CodeRefusal::Malformed: break;
    case CodeRefusal::DemolitionIsOnlySupervised:
        console.waitForEnter(u"Η κατεδάφιση έχει μόνον αμοιβή επίβλεψης ! ");
        break;
    case CodeRefusal::HeatingCostsAreNotSupervised:
        console.waitForEnter(u"Οι δαπάνες θέρμανσης δεν έχουν επίβλεψη ! ");
        break;
    case CodeRefusal::TopographyIsNotSupervised:
        console.waitForEnter(u"Τα τοπογραφικά δεν έχουν επίβλεψη ! ");
        break;
    case CodeRefusal::SurveyHasNoSuchStudy:
        console.waitForEnter(u"Η αποτύπωση νοείται μονόν σε αρχιτεκτονικά και στατικά ! ");
        break;
    }
}

void AskStudiesOf(Console& console, StudyBlock& study, const EngineerArchive& engineers,
                  EngineerNumber engineer) {
    for (;;) {
        DrawAssignments(console, study, engineers);
        DrawChosenEngineer(console, engineer, engineers);
        const Text answer = console.ask(u" ΔΩΣΤΕ ΜΕΛΕΤΗ  (AA   ή   ΑΑ.ΕΙΔΟΣ  ΠΧ. 1.2) : ");
        if (IsEmptyOrZero(answer)) return;
        if (const auto refusal = AssignByCode(study, NumericValue(answer), engineer)) {
            RefuseCode(console, *refusal);
        }
    }
}

}  // namespace

void EditAssignments(Console& console, StudyBlock& study, const EngineerArchive& engineers) {
    for (;;) {
        DrawAssignments(console, study, engineers);
        const Text answer =
            GreekLineInput(console, study, u" (0) Δώστε τον αριθμό  ή  το επώνυμο του μηχανικού : ");
        // Only an empty answer leaves here, since "0" selects nobody. In AskStudiesOf a zero
        // leaves too.
        if (answer.empty()) return;
        // This tests whether an answer was found, not whom it names: nobody is a found answer and
        // goes on to the studies.
        if (const auto engineer = LookUpEngineer(console, engineers, answer)) {
            AskStudiesOf(console, study, engineers, *engineer);
        }
    }
}

}  // namespace zu::data
