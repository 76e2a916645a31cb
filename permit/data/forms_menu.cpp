/*
 * Shows the forms and contributions with their present settings and changes them one item at a
 * time, until the user leaves or asks to print. ChooseFormsToPrint reads the answer and passes it
 * to the form choice, to a switch or to a question; the menu is then redrawn from the study.
 * Printing goes through ConfirmPrinting, which warns of gaps between assignments and fees. The
 * result is true only when printing may begin.
 */
#include "permit/data/forms_menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/contribution_choices.h"
#include "core/lib/ui/study_lines.h"
#include "permit/data/assignment_check.h"
#include "permit/data/contribution_questions.h"
#include "permit/data/form_choice.h"
#include "permit/lib/form_titles.h"

namespace zu::data {
namespace {

/// The items that follow the eleven forms.
enum class Item {
    // The numbering goes on from the forms and has to match the numbers written in
    // DrawContributions and DrawFormsMenu. Print, the last, is also the upper limit for an answer.
    Municipality = 12,
    TsmedeOnSupervision,
    Kh,
    KhExemptBudget,
    KhShare,
    OwnerExemption,
    Print
};
// Kept as text, since no whole item number can stand for it.
constexpr TextView independentTsmedeItem = u"13.1";

// In the order of FormNeed, whose numbers begin at 1.
constexpr NumberedTable<TextView, 8, FormNeed> unmetNeedNotices = {{
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει δοθεί τίτλος έργου.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει γίνη ανάθεση μελετών στους μηχανικούς.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει γίνη ανάθεση κατασκευής οπλ. σκυροδέματος.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει γίνη υπολογισμός αμοιβών.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει δοθεί προϋπολογισμός έργου.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει δοθεί όνομα εργοδότου.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει δοθεί μηχανικός στατικών.",
    u" ΕΝΗΜΕΡΩΣΗ : Δεν έχει δοθεί μηχανικός θερμομόνωσης.",
}};
constexpr int noticeRow = 23;

void DrawForms(Screen& screen, const StudyBlock& study) {
    for (const PermitForm form : allPermitForms) {
        screen.write(ItemNumber(NumberOf(form)), FormTitle(form), YesNo(study.printForm[form]));
        // A form without a copy count is treated like one with 0 copies, and the mark is left out.
        // With two copies it reads ( X2).
        if (const int copies = CopiesOf(study, form).value_or(0); copies > 0) {
            screen.write(u" ( X", copies, u")");
        }
        screen.line();
    }
}

Text DescribeExemption(Single exemption) {
    if (exemption == 0) return u"ΟΧΙ";
    // The whole budget is marked by a special value, which must be caught before the amount is
    // printed as a number.
    if (exemption == wholeBudgetExempt) return u"ΝΑΙ επί ολοκλήρου του προϋπολογισμού";
    return u"ΝΑΙ επί προϋπολογισμού:" + PlainNumber(exemption);
}

void DrawContributions(Screen& screen, const StudyBlock& study) {
    screen.line(u" 12 ΕΙΣΦΟΡΑ ΥΠΕΡ ΔΗΜΟΥ.................:", YesNo(study.municipalityDue));
    screen.line(u" 13 ΤΣΜΕΔΕ ΑΜΟΙΒΗΣ ΕΠΙΒΛΕΨΗΣ...........:", YesNo(study.tsmedeOnSupervision),
                u"    13.1 ΑΝΕΞΑΡΤΗΤΟ ΤΣΜΕΔΕ.....", YesNo(study.independentTsmede));
    screen.line(u" 14 ΕΙΣΦΟΡΑ  ΚΗ  ΨΗΦΙΣΜΑΤΟΣ............:", YesNo(study.khDue));
    screen.line(u" 15 Τμήμα προϋπ. απαλλασσόμενο από KH..:", study.khExemptBudget);
    screen.line(u" 16 Ποσοστό του ΚΗ που πληρώνεται υπέρ Δήμου =", study.khMunicipalityPercent, u"%");
    screen.line(u" 17 Απαλλαγή κρατήσεων ιδιοκτήτου......:", DescribeExemption(study.ownerExemption));
}

void DrawFormsMenu(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.line(u"  Ε Κ Τ Υ Π Ω Σ Ε Ι Σ     Ε Ν Τ Υ Π Ω Ν");
    DrawForms(screen, study);
    screen.line();
    DrawContributions(screen, study);
    screen.line();
    screen.line(u" 18 ΠΡΟΧΩΡΑ ΣΤΗΝ ΕΚΤΥΠΩΣΗ ΤΩΝ ΕΝΤΥΠΩΝ");
    if (study.runMode == RunMode::Desk) {
        screen.setColour(Colour::LightRed);
        screen.line(u"    (Τα έντυπα θα εκτυπωθούν στο printer μετά την έξοδο από το πρόγραμμα)");
        // Goes back to the colour that DataMain sets for the program; if that one changes, this
        // line must follow.
        screen.setColour(Colour::Green);
    }
    screen.line(u" <ENTER> = ΕΠΙΣΤΡΟΦΗ");
}

void ShowNoticeAndWait(Console& console, TextView notice) {
    console.lineAt(noticeRow, 1, notice);
    console.tone();
    // Without the wait, the next drawing of the menu would wipe the notice out at once.
    console.waitForEnter(u" Δώστε <ENTER> για να προχωρήσετε  ");
}

/// A form that the study cannot fill in is switched on all the same, after a notice.
void ChooseForm(Console& console, StudyBlock& study, PermitForm form) {
    // The notice appears only when the form is about to be switched on. Switching it off, or going
    // from two copies to one, needs no warning.
    if (const auto need = UnmetNeedOf(study, form); need && !study.printForm[form]) {
        ShowNoticeAndWait(console, unmetNeedNotices[*need]);
    }
    CycleForm(study, form);
}

bool ConfirmPrinting(Console& console, AssignmentGaps gaps) {
    // Clears the menu in any case, also when there is nothing to warn of and printing begins
    // directly.
    console.clear();
    if (!gaps.engineerWithoutFee && !gaps.feeWithoutEngineer && !gaps.uncountedOutOfSeatDesigners)
        return true;
    console.tone();
    console.lines({
        u" Ε Ν Η Μ Ε Ρ Ω Σ Η",
        u" -----------------",
        u"",
        gaps.engineerWithoutFee ? u" ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΧΩΡΙΣ ΝΑ ΤΟΥ ΕΧΕΙ ΑΝΑΤΕΘΕΙ ΚΑΠΟΙΑ ΜΕΛΕΤΗ" : u"",
        gaps.feeWithoutEngineer ? u" ΥΠΑΡΧΕΙ ΜΕΛΕΤΗ ΧΩΡΙΣ ΝΑ ΕΧΕΙ ΑΝΑΤΕΘΕΙ ΣΕ ΜΗΧΑΝΙΚΟ" : u"",
    });
    if (gaps.uncountedOutOfSeatDesigners) {
        console.lines({
            u" ΥΠΑΡΧΟΥΝ ΠΕΡΙΣΣΟΤΕΡΟΙ ΜΕΛΕΤΗΤΕΣ ΕΚΤΟΣ ΕΔΡΑΣ ΑΠΟ ΟΣΟΥΣ ΔΗΛΩΘΗΚΑΝ (ΕΠΙΛΟΓΗ 10)",
            u" ΚΑΙ ΤΟ ΥΠΟΛΟΙΠΟ ΑΜΟΙΒΗΣ ΤΟΥ ΤΣΜΕΔΕ ΣΤΟ ΠΟΛΥΧΡΩΜΟ ΘΑ ΕΙΝΑΙ ΑΡΝΗΤΙΚΟ",
        });
    }
    console.emptyLines(2);
    // A refusal returns false through ChooseFormsToPrint, which leads to the main menu and not
    // back to the forms.
    if (!console.confirm(u" Να προχωρήσω στην εκτύπωση των εντύπων;  1/0:")) return false;
    console.clear();
    return true;
}

}  // namespace

bool ChooseFormsToPrint(Console& console, StudyBlock& study, int engineerCount) {
    // Each entry starts from the default forms, so a choice made by hand on an earlier visit is
    // lost. The contributions are not reset.
    ChooseDefaultForms(study);
    for (;;) {
        DrawFormsMenu(console, study);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        if (IsEmptyOrZero(answer)) return false;
        const auto item = ItemOf(answer, Item::Print);
        // Compared as text and before the item is looked at, so it does not matter what ItemOf
        // makes of "13.1".
        if (answer == independentTsmedeItem) {
            EditIndependentTsmede(console, study);
        } else if (!item) {
            console.tone();
        } else {
            switch (*item) {
            case Item::Municipality: SwitchMunicipality(study, ContributionMenu::Forms); break;
            case Item::TsmedeOnSupervision: SwitchTsmedeOnSupervision(study, ContributionMenu::Forms); break;
            case Item::Kh: SwitchKh(study, ContributionMenu::Forms); break;
            case Item::KhExemptBudget: EditKhExemptBudget(console, study); break;
            case Item::KhShare: EditKhShare(console, study); break;
            case Item::OwnerExemption: EditOwnerExemption(console, study); break;
            // The check is made at this moment, because one of its gaps depends on whether the
            // deposit note is still chosen.
            case Item::Print: return ConfirmPrinting(console, CheckAssignments(study, engineerCount));
            // The numbers 1 to 11 have no enumerator in Item and arrive here, where they are the
            // numbers of the forms themselves.
            default: ChooseForm(console, study, static_cast<PermitForm>(*item));
            }
        }
    }
}

}  // namespace zu::data
