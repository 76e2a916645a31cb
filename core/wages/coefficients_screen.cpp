/*
 * Edits five IKA figures and one yes/no choice in the current study, then offers to store them in
 * the settings. Each row of the table ties a field of the study to its setting, its texts and its
 * permitted range, so drawing, asking and storing all go through the same rows. Edits take effect
 * in the study at once; the final question decides only about the settings.
 */
#include "core/wages/coefficients_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"

namespace zu::wages {
namespace {

struct Coefficient {
    Single StudyBlock::*value;
    Setting setting;
    TextView label;
    TextView prompt;
    NumberRange range;
};

// ChangeItem indexes the table by the number typed, from 1, so the rows must stand in the order of
// the digits in their labels.
constexpr NumberedTable<Coefficient, 5> coefficients = {{{
    {&StudyBlock::meanDayWage, Setting::MeanDayWage, u" 1  Μέσο ημερομίσθιο εργατοτεχνίτου...ΕΥΡΩ=",
     u" ΝΕΟ Μέσο ημερομίσθιο εργατοτεχνίτου...ΕΥΡΩ = ", notNegative},
    {&StudyBlock::class8DayWage, Setting::Class8DayWage, u" 2  Τεκμαρτό ημερομίσθιο 8ης κλάσσης..ΕΥΡΩ=",
     u" ΝΕΟ Τεκμαρτό ημερομίσθιο 8ης κλάσσης..ΕΥΡΩ = ", notNegative},
    {&StudyBlock::ikaPercent, Setting::IkaPercent, u" 3  Ποσοστό εισφοράς ΙΚΑ.................%=",
     u" ΝΕΟ Ποσοστό εισφορά ΙΚΑ..................% = ", percentRange},
    {&StudyBlock::giftStampPercent, Setting::GiftStampPercent, u" 4  Ποσοστό εισφοράς δωροσήμου...........%=",
     u" ΝΕΟ Ποσοστό εισφοράς δωροσήμου...........% = ", percentRange},
    {&StudyBlock::advancePercent, Setting::AdvancePercent, u" 5  Ποσοστό προκαταβολής.................%=",
     u" ΝΕΟ Ποσοστό προκαταβολής.................% = ", percentRange},
}}};
// With five rows this is 6. A further row would move it to 7, but the digit 6 in DrawCoefficients
// is plain text and must be changed by hand.
constexpr int wholeStampsItem = coefficients.size() + 1;

void DrawCoefficients(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.lines({u"", u"  ΜΕΤΑΒΟΛΗ ΣΥΝΤΕΛΕΣΤΩΝ     I K A", u"  --------------------     -----", u""});
    for (const Coefficient& coefficient : coefficients) {
        screen.line(coefficient.label, study.*coefficient.value);
    }
    // The advance percent of row 5 is repeated inside this label: at 25 the line speaks of
    // rounding 25% of the stamps. Trimmed takes off the padding of the number.
    screen.line(u" 6  Στρογγύλευση του", Trimmed(PlainNumber(study.advancePercent)),
                u"% των ενσήμων (για την προκαταβολή) : ", YesNo(study.wholeStampAdvance));
    screen.lines({u"", u" <ENTER> = Επιστροφή", u""});
}

/// Returns false when the user has left the value as it was.
bool ChangeItem(Console& console, StudyBlock& study, int item) {
    // The sixth item has no row in the table, so it must be dealt with before the table is
    // indexed. It flips without a question and therefore always counts as a change.
    if (item == wholeStampsItem) {
        study.wholeStampAdvance = !study.wholeStampAdvance;
        return true;
    }
    const auto value = console.askValueIn(coefficients[item].range, coefficients[item].prompt);
    if (!value) return false;
    study.*coefficients[item].value = *value;
    return true;
}

bool WantsToKeep(Console& console) {
    console.toneTwice();
    console.lines({
        u"                     Π Ρ Ο Σ Ο Χ Η",
        u"                     =============",
        u" Αν απαντήσετε με -1- στην επομένη ερώτηση, οι συντελεστές ΙΚΑ",
        u" που φαίνονται αυτή την στιγμή στην οθόνη σας, θα φυλαχθούν μόνιμα.",
        u" Θα ισχύουν δηλαδή οι ίδιοι και για κάθε νέα μελέτη που θα κάνετε",
        u" από τώρα και στο εξής.",
        u"",
    });
    return console.confirm(u" Θέλετε να φυλάξετε τις τιμές αυτές μόνιμα; 1/0:");
}

// Stores all six values, not just those edited, so the settings match what the user saw when
// asked.
void KeepCoefficients(const SettingsFile& settings, const StudyBlock& study) {
    std::vector<SettingValue> values;
    for (const Coefficient& coefficient : coefficients) {
        values.push_back({coefficient.setting, study.*coefficient.value});
    }
    // Settings are written as numbers, so yes becomes 1 and no becomes 0.
    values.push_back({Setting::WholeStampAdvance, study.wholeStampAdvance ? 1 : 0});
    settings.write(values);
}

}  // namespace

void CoefficientsScreen(Office& office) {
    Console& console = office.console;
    bool changed = false;
    for (;;) {
        DrawCoefficients(console, office.study);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // Only an empty answer leaves. A zero is outside 1 to 6 and sounds the tone.
        if (answer.empty()) break;
        console.line(DashLine(Program::Wages));
        if (const auto item = ChoiceOf(answer, 1, wholeStampsItem)) {
            // The operator |= always calls ChangeItem and keeps an earlier true. Written with ||,
            // the call would be skipped after the first change and later edits would be lost.
            changed |= ChangeItem(console, office.study, *item);
        } else {
            console.tone();
        }
    }
    // The question is put only after a change. Flipping the sixth item twice counts as one,
    // although the value is back where it began.
    if (changed && WantsToKeep(console)) KeepCoefficients(office.settings, office.study);
}

}  // namespace zu::wages
