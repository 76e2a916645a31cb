/*
 * Shows a study's details as a numbered list and lets the user change them one at a time, for the
 * project or for its owner. Two constant tables tie each list number to a text field of the study
 * and to the texts shown for it. Both public functions hand a table to the same loop, which draws
 * the list, asks for a number and edits the chosen field in place. The loop draws from the study
 * on every turn, so a change shows at once, and an empty answer or 0 ends it.
 */
#include "permit/data/particulars_screens.h"

#include <span>

#include "core/lib/base/typed_number.h"
#include "core/lib/files/study_slot.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/greek_line_input.h"

namespace zu::data {
namespace {

// One row of a table. It points to a member of StudyBlock rather than to a text, so one constant
// table serves whichever study is passed in.
struct Particular {
    Text StudyBlock::*field;
    // Carries the number the user types, which must equal the row's position in the table counted
    // from 1, since the choice is looked up by position alone.
    TextView label;
    TextView nameTag;
    TextView prompt;
    /// What the answer "0" leaves in the field.
    TextView cleared;
};

// Row 14 alone names a text for `cleared`; the rows that leave it out get an empty one.
constexpr Particular projectParticulars[] = {
    {&StudyBlock::projectTitle, u"  1 ΤΙΤΛΟΣ..................", u" ΤΙΤΛΟΣ : ", u" (0) ΔΩΣΤΕ ΝΕΟ ΤΙΤΛΟ : "},
    {&StudyBlock::projectAddress, u"  2 ΔΙΕΥΘΥΝΣΗ...............", u" ΔΙΕΥΘΥΝΣΗ : ",
     u" (0) ΔΩΣΤΕ ΝΕΑ ΔΙΕΥΘΥΝΣΗ : "},
    {&StudyBlock::projectDistrict, u"  3 ΣΥΝΟΙΚΙΑ................", u" ΣΥΝΟΙΚΙΑ : ",
     u" (0) ΔΩΣΤΕ ΝΕΑ ΣΥΝΟΙΚΙΑ : "},
    {&StudyBlock::projectMunicipality, u"  4 ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ.......", u" ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΔΗΜΟ Η ΚΟΙΝΟΤΗΤΑ : "},
    {&StudyBlock::buildingBlock, u"  5 ΟΙΚΟΔΟΜΙΚΟ ΤΕΤΡΑΓΩΝΟ....", u" ΟΙΚΟΔΟΜΙΚΟ ΤΕΤΡΑΓΩΝΟ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΟΙΚΟΔΟΜΙΚΟ ΤΕΤΡΑΓΩΝΟ : "},
    {&StudyBlock::prefecture, u"  6 ΝΟΜΑΡΧΙΑ................", u" ΝΟΜΑΡΧΙΑ : ",
     u" (0) ΔΩΣΤΕ ΝΕΑ ΝΟΜΑΡΧΙΑ : "},
    {&StudyBlock::planningOffice, u"  7 ΠΟΛΕΟΔΟΜΙΚΟ ΓΡΑΦΕΙΟ.....", u" ΠΟΛΕΟΔΟΜΙΚΟ ΓΡΑΦΕΙΟ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΠΟΛΕΟΔΟΜΙΚΟ ΓΡΑΦΕΙΟ : "},
    {&StudyBlock::projectPostcode, u"  8 ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ....", u" ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΤΑΧΥΔΡΟΜΙΚΟ ΚΩΔΙΚΑ : "},
    {&StudyBlock::projectPoliceDept, u"  9 ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ........", u" ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ : "},
    {&StudyBlock::protocolNumber, u" 10 ΑΡΙΘΜΟΣ ΠΡΩΤΟΚΟΛΟΥ......", u" ΑΡΙΘΜΟΣ ΠΡΩΤΟΚΟΛΟΥ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΑΡΙΘΜΟ ΠΡΩΤΟΚΟΛΟΥ : "},
    {&StudyBlock::contributionFund, u" 11 ΤΑΜΕΙΟ ΚΑΤΑΒ. ΕΙΣΦΟΡΩΝ..", u" ΤΑΜΕΙΟ ΚΑΤΑΒΟΛΗΣ ΕΙΣΦΟΡΩΝ : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΤΑΜΕΙΟ ΚΑΤΑΒΟΛΗΣ ΕΙΣΦΟΡΩΝ : "},
    {&StudyBlock::ikaOffice, u" 12 ΤΑΜΕΙΟ ΚΑΤΑΒΟΛΗΣ IKA....", u" ΤΑΜΕΙΟ ΚΑΤΑΒΟΛΗΣ IKA : ",
     u" (0) ΔΩΣΤΕ ΝΕΟ ΤΑΜΕΙΟ ΚΑΤΑΒΟΛΗΣ IKA : "},
    {&StudyBlock::applicationDate, u" 13 ΗΜΕΡΟΜΗΝΙΑ ΑΙΤΗΣΕΩΝ.....", u" ΗΜΕΡΟΜΗΝΙΑ ΑΙΤΗΣΕΩΝ : ",
     u" (0) ΔΩΣΤΕ ΝΕΑ ΗΜΕΡΟΜΗΝΙΑ ΑΙΤΗΣΕΩΝ : "},
    {&StudyBlock::futureFloors, u" 14 ΠΡΟΒΛΕΨΗ ΟΡΟΦΩΝ.........", u" ΠΡΟΒΛΕΨΗ ΟΡΟΦΩΝ : ",
     u" (0) ΔΩΣΤΕ ΝΕΑ ΠΡΟΒΛΕΨΗ ΟΡΟΦΩΝ : ", StudyBlock::noFutureFloors},
};

constexpr Particular ownerParticulars[] = {
    {&StudyBlock::ownerName, u"  1 ΟΝΟΜΑΤΕΠΩΝΥΜΟ...........", u" ΟΝΟΜΑΤΕΠΩΝΥΜΟ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΟΝΟΜΑΤΕΠΩΝΥΜΟ : "},
    {&StudyBlock::ownerStreet, u"  2 ΟΔΟΣ-ΑΡΙΘΜΟΣ ΚΑΤΟΙΚΙΑΣ..", u" ΟΔΟΣ-ΑΡΙΘΜΟΣ ΚΑΤΟΙΚΙΑΣ : ",
     u" ΔΩΣΤΕ ΝΕA ΟΔΟ-ΑΡΙΘΜΟ ΚΑΤΟΙΚΙΑΣ : "},
    {&StudyBlock::ownerDistrict, u"  3 ΣΥΝΟΙΚΙΑ................", u" ΣΥΝΟΙΚΙΑ : ", u" ΔΩΣΤΕ ΝΕA ΣΥΝΟΙΚΙΑ : "},
    {&StudyBlock::ownerMunicipality, u"  4 ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ.......", u" ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΔΗΜΟ Η ΚΟΙΝΟΤΗΤΑ : "},
    {&StudyBlock::ownerPostcode, u"  5 ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ....", u" ΤΑΧΥΔΡΟΜΙΚΟΣ ΚΩΔΙΚΑΣ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΤΑΧΥΔΡΟΜΙΚΟ ΚΩΔΙΚΑ : "},
    {&StudyBlock::ownerPoliceDept, u"  6 ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ........", u" ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΑΣΤΥΝΟΜΙΚΟ ΤΜΗΜΑ : "},
    {&StudyBlock::ownerTaxNumber, u"  7 Α.Φ.Μ...................", u" Α.Φ.Μ. : ", u" ΔΩΣΤΕ ΝΕΟ Α.Φ.Μ. : "},
    {&StudyBlock::ownerTaxOffice, u"  8 ΟΙΚΟΝΟΜΙΚΗ ΕΦΟΡΙΑ.......", u" ΟΙΚΟΝΟΜΙΚΗ ΕΦΟΡΙΑ : ",
     u" ΔΩΣΤΕ ΝΕΑ ΟΙΚΟΝΟΜΙΚΗ ΕΦΟΡΙΑ : "},
    {&StudyBlock::ownerPhone, u"  9 ΤΗΛΕΦΩΝΟ................", u" ΤΗΛΕΦΩΝΟ : ", u" ΔΩΣΤΕ ΝΕΟ ΤΗΛΕΦΩΝΟ : "},
    {&StudyBlock::ownerIdNumber, u" 10 ΑΡΙΘΜΟΣ ΤΑΥΤΟΤΗΤΑΣ......", u" ΑΡΙΘΜΟΣ ΤΑΥΤΟΤΗΤΑΣ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΑΡΙΘΜΟ ΤΑΥΤΟΤΗΤΑΣ : "},
    {&StudyBlock::ownerProfession, u" 11 ΕΠΑΓΓΕΛΜΑ...............", u" ΕΠΑΓΓΕΛΜΑ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΕΠΑΓΓΕΛΜΑ : "},
    {&StudyBlock::ownerFatherName, u" 12 ΟΝΟΜΑ ΠΑΤΡΟΣ Η ΣΥΖΥΓΟΥ..", u" ΟΝΟΜΑ ΠΑΤΡΟΣ Η ΣΥΖΥΓΟΥ : ",
     u" ΔΩΣΤΕ ΝΕΟ ΟΝΟΜΑ ΠΑΤΡΟΣ Η ΣΥΖΥΓΟΥ : "},
};

struct ParticularsScreen {
    // Must begin with one space, because the line of dashes under it is one shorter than the title
    // and is shifted by a space.
    TextView title;
    std::span<const Particular> items;
    // Lies below the last item and above questionRow: the items start on row 4, so 14 of them end
    // on row 17 and the hint can go on 18.
    int returnHintRow;
};

constexpr int questionRow = 19;

void DrawParticulars(Screen& screen, const StudyBlock& study, const ParticularsScreen& page) {
    screen.clear();
    screen.lineAt(2, 1, page.title);
    screen.line(u" ", Dashes(Length(page.title) - 1));
    for (const Particular& item : page.items) screen.line(item.label, study.*item.field);
    screen.lineAt(page.returnHintRow, 1, u" <ENTER>= ΕΠΙΣΤΡΟΦΗ");
    screen.moveTo(questionRow);
}

void EditParticular(Console& console, StudyBlock& study, const Particular& item) {
    console.line(DashLine(Program::Data));
    console.line(item.nameTag, study.*item.field);
    console.line(DashLine(Program::Data));
    // The width is taken from the member itself, so the limit on the typed text goes with
    // whichever field was chosen.
    EditText(console, study, item.prompt, study.*item.field, {WidthOf(item.field)}, item.cleared);
}

void EditParticulars(Console& console, StudyBlock& study, const ParticularsScreen& page) {
    for (;;) {
        DrawParticulars(console, study, page);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // Tested before the choice, so that leaving never sounds the tone meant for a wrong
        // number.
        if (IsEmptyOrZero(answer)) return;
        if (const auto number = ChoiceOf(answer, 1, static_cast<int>(page.items.size()))) {
            // The list counts from 1 and the span from 0: on the project screen the answer 14
            // opens items[13], the future floors.
            EditParticular(console, study, page.items[static_cast<std::size_t>(*number - 1)]);
        } else {
            console.tone();
        }
    }
}

}  // namespace

void EditProjectParticulars(Console& console, StudyBlock& study) {
    EditParticulars(
        console, study,
        {.title = u" ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΥ", .items = projectParticulars, .returnHintRow = 18});
}

void EditOwnerParticulars(Console& console, StudyBlock& study) {
    EditParticulars(
        console, study,
        {.title = u" ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΔΟΤΟΥ", .items = ownerParticulars, .returnHintRow = 17});
}

}  // namespace zu::data
