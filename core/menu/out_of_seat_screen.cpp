/*
 * Lets the user pick a distance class and then name the kinds that get it, in rounds, until the
 * class question is left. Each code typed changes the study at once, so going back does not undo
 * it. If a study part was named in some round, the number of out-of-seat designers and their fee
 * are settled at the end.
 */
#include "core/menu/out_of_seat_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/ui/questions.h"
#include "core/menu/kind_list.h"
#include "core/menu/out_of_seat_rules.h"

namespace zu::menu {
namespace {

void DrawClasses(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({
        u"  ΑΛΛΑΓΗ ΚΑΤΗΓΟΡΙΑΣ ΕΚΤΟΣ ΕΔΡΑΣ",
        u"  -----------------------------",
        u" ΑΑ   ΕΙΔΟΣ ΜΕΛΕΤΗΣ       ΜΕΛΕΤΗ       ΕΠΙΒΛΕΨΗ",
    });
    WriteKindList(screen, [&](StudyKind kind) {
        screen.write(nextZone, NumberOf(study[kind].studyOutOfSeatClass), nextZone,
                     NumberOf(study[kind].supervisionOutOfSeatClass));
    });
    screen.line();
}

std::optional<OutOfSeatClass> AskClass(Console& console, const StudyBlock& study) {
    for (;;) {
        DrawClasses(console, study);
        console.line(u"             Επιλέξτε μία από τις παρακάτω κατηγορίες εκτός έδρας");
        const Text answer =
            console.ask(u" ΚΑΤΗΓΟΡΙΕΣ: 0-40km=0   40-75km=1   75-150km=2   >150km=3   ΕΚΛΟΓΗ:");
        // Only an empty line or the way back leaves here, because 0 is itself a class, the nearest
        // one.
        if (answer.empty() || answer == kindListWayBack) return std::nullopt;
        for (const auto distance :
             enumeratorsBetween<OutOfSeatClass::Within40Km, OutOfSeatClass::Beyond150Km>) {
            if (answer == BareNumber(NumberOf(distance))) return distance;
        }
        console.tone();
    }
}

Text AskKindCode(Console& console, const StudyBlock& study, OutOfSeatClass distance) {
    DrawClasses(console, study);
    console.blankRow(20, 70);
    console.writeAt(20, 46, u"Παράδειγμα : ");
    console.writeAt(21, 46, u"5   = ΥΔΡΑΥΛΙΚΑ μελέτη + επίβλεψη");
    console.writeAt(22, 46, u"5.1 = ΥΔΡΑΥΛΙΚΑ μόνον μελέτη");
    console.writeAt(23, 46, u"5.2 = ΥΔΡΑΥΛΙΚΑ μόνον επίβλεψη");
    // Written after the hints, since the prompt continues from where this line leaves the cursor.
    console.lineAt(21, 1, u" Εχετε επιλέξει κατηγορία εκτός έδρας :", NumberOf(distance));
    return console.ask(u" Δώστε τον  AA  ή   ΑΑ.ΕΙΔΟΣ : ");
}

/// Gives one class to as many kinds as the user names. Returns whether a study, and not only
/// supervisions, was among them.
bool AssignClass(Console& console, StudyBlock& study, OutOfSeatClass distance) {
    bool studyNamed = false;
    for (;;) {
        const Text answer = AskKindCode(console, study, distance);
        // Here 0 does end the question, as no kind has that number.
        if (IsEmptyOrZero(answer) || answer == kindListWayBack) return studyNamed;
        if (const auto parts = ReadOutOfSeatCode(NumericValue(answer))) {
            SetOutOfSeatClass(study, *parts, distance);
            // Once set, the flag stays set: 5 or 5.1 raises it, and a later 5.2 does not lower it.
            studyNamed = studyNamed || parts->study;
        } else {
            console.tone();
        }
    }
}

/// No office has more designers than its file of engineers holds.
constexpr NumberRange designersRange{.most = EngineerArchive::capacity};

Single AskDesigners(Console& console, int studies) {
    for (;;) {
        const Text answer = console.askNumberLine(u" Πόσοι είναι οι μελετητές μηχανικοί εκτός έδρας;");
        const auto designers = ValueOf(answer, 0, designersRange);
        // A blank line and a typed zero both mean that there are no such designers, which is let
        // through to the confirmation below.
        const bool typedAsNone = IsBlank(answer) || IsEmptyOrZero(answer);
        // Refuses what is no number, is out of range or has a fraction, and a value of 0 that was
        // not typed as none.
        if (!designers || !IsWhole(*designers) || (*designers <= 0 && !typedAsNone)) {
            // With 3 studies, 2 is taken at once, while 0 or 5 must be confirmed as unusual. If
            // that is declined, the question is asked again.
            console.tone();
        } else if ((*designers >= 1 && *designers <= studies) || ConfirmUnusual(console)) {
            return *designers;
        }
    }
}

}  // namespace

void OutOfSeatScreen(Console& console, StudyBlock& study) {
    bool studyClassSet = false;
    while (const auto distance = AskClass(console, study)) {
        // Asked before any kind is named, because SetOutOfSeatClass clears the fee amounts of the
        // kind it changes.
        if (!ConfirmFeeReset(console, study, budgetedStudyKinds)) return;
        if (AssignClass(console, study, *distance)) studyClassSet = true;
    }
    // Supervisions alone cannot alter the count, so the number of designers and the fee stay as
    // they are.
    if (!studyClassSet) return;
    const int studies = CountOutOfSeatStudies(study);
    // With no study or one, the number of designers equals the number of studies. From two up one
    // engineer may have made several, so the user is asked.
    SetOutOfSeatCount(study, studies <= 1 ? Single(studies) : AskDesigners(console, studies));
}

}  // namespace zu::menu
