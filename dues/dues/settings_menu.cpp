/*
 * Runs the menu that comes before a taxes sheet and changes the study in place until an answer
 * leaves the loop. DuesSettingsMenu first sets the number of day-wage table copies, then draws,
 * asks and acts in turn. Answers that leave the menu are tested first, then the special answers
 * 4.1 and *, and the rest go to ChangeItem, whose false result sounds a tone. Since DrawMenu reads
 * the study afresh, a change shows on the next drawing.
 */
#include "dues/dues/settings_menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/contribution_choices.h"
#include "core/lib/study/exemptions.h"
#include "core/lib/ui/questions.h"
#include "dues/dues/dues_amounts.h"
#include "dues/dues/kh_share_screen.h"
#include "dues/dues/owner_exemption_screen.h"
#include "dues/dues/stamp_duty_screen.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

// The values are the digits that the user types. Number 6 on the menu leads to the day-wage menu,
// which DuesSettingsMenu recognises by its text, so the numbering jumps here from 5 to 7.
enum class Item {
    Municipality = 1,
    SupervisionTsmede,
    Kh,
    KhExemptBudget,
    Proceed,
    KhShare = 7,
    OwnerExemption,
    TableCopies,
};

constexpr int mostTableCopies = 2;

// Both conditions are needed. The result sets the starting number of copies and also decides
// whether item 9 may change it.
bool CanPrintDayWageTables(const StudyBlock& study) {
    return HasInsuredWages(study) && study.areaBudget != 0;
}

void DrawOtherBuilding(Screen& screen, const StudyBlock& study) {
    if (study.buildingKind != BuildingKind::New || study.specialCase == SpecialCase::ModificationSameArea ||
        study.specialCase == SpecialCase::ModificationMoreArea) {
        return;
    }
    screen.line(u" * = ΥΠΑΡΧΕΙ ΑΛΛΗ ΟΙΚΟΔΟΜΗ ΣΤΟ ΙΔΙΟ ΟΙΚΟΠΕΔΟ;.....", YesNo(study.otherBuildingOnPlot));
    if (study.otherBuildingOnPlot) screen.line(u"     (ΚΗ και Δήμος σαν προσθήκη)");
}

// The field holds three cases in one number: zero for no exemption, a marker for the whole budget,
// and otherwise an amount. The marker has to be tested before the amount, or it would be printed
// as one.
Text OwnerExemptionText(Single exemption) {
    if (exemption == 0) return u"ΟΧΙ";
    if (exemption == wholeBudgetExempt) return u"ΝΑΙ επί ολοκλήρου του προυπολογισμού";
    return u"ΝΑΙ επί προυπολογισμού:" + PlainNumber(exemption);
}

void DrawMenu(Screen& screen, const StudyBlock& study, SheetTarget target) {
    screen.clear();
    screen.line(u" Φ Ο Ρ Ο Λ Ο Γ Ι Κ Α");
    DrawOtherBuilding(screen, study);
    // DrawOtherBuilding writes no line, one or two. The fixed row keeps the numbered items in the
    // same place in all three cases.
    screen.moveTo(4);
    screen.line(u" 1 ΕΙΣΦΟΡΑ ΥΠΕΡ ΔΗΜΟΥ...................:", YesNo(study.municipalityDue));
    screen.line(u" 2 ΤΣΜΕΔΕ ΑΜΟΙΒΗΣ ΕΠΙΒΛΕΨΗΣ.............:", YesNo(study.tsmedeOnSupervision));
    screen.line(u" 3 ΕΙΣΦΟΡΑ  ΚΗ  ΨΗΦΙΣΜΑΤΟΣ..............:", YesNo(study.khDue));
    screen.line(u" 4 Τμήμα προυπ. απαλλασσόμενο από KH....:", study.khExemptBudget);
    screen.line(u" 4.1 Ελάχιστο χαρτόσημο επί του προϋπολογισμού =", study.minimumStampDuty, u"ΕΥΡΩ");
    screen.line();
    screen.line(u" 5 Προχώρα στην εκτύπωση");
    // A sheet for the screen has no deferred printing to announce, so the target is tested before
    // the run mode.
    if (target == SheetTarget::Screen) {
        screen.line(nextZone, u"(Η εκτύπωση θα γίνει στην οθόνη)");
    } else if (study.runMode == RunMode::Desk) {
        DrawDeferredPrintingNotice(screen);
    }
    screen.line();
    screen.line(u" 6 ΤΡΟΠΟΠΟΙΗΣΕΙΣ - ΜΕΙΩΣΕΙΣ ΗΜΕΡΟΜΙΣΘΙΩΝ ΙΚΑ");
    screen.line(u" 7 Ποσοστό του ΚΗ που πληρώνεται υπέρ Δήμου =", study.khMunicipalityPercent, u"%");
    screen.line(u" 8 Απαλλαγή κρατήσεων ιδιοκτήτου........:", OwnerExemptionText(study.ownerExemption));
    screen.line();
    screen.line(u" 9 Εκτύπωση πίνακα ενσήμων ΙΚΑ αντίτυπα :", study.ikaTableCopies);
    screen.line();
    screen.line(u" <ENTER> = Επιστροφή στο κεντρικό MENU");
}

/// Returns false when there is no such item, or it does not apply to the study.
bool ChangeItem(Console& console, StudyBlock& study, Item item) {
    switch (item) {
    case Item::Municipality: SwitchMunicipality(study, ContributionMenu::Taxes); return true;
    // This switch can decline, and its own result is passed on. The other items count as done once
    // their call returns.
    case Item::SupervisionTsmede: return SwitchTsmedeOnSupervision(study, ContributionMenu::Taxes);
    case Item::Kh: SwitchKh(study, ContributionMenu::Taxes); return true;
    case Item::KhExemptBudget:
        SetKhExemptBudget(study,
                          AskKhExemptBudget(console, study, DashLine(Program::Dues),
                                            u"Δώστε το τμήμα του προυπολογισμού που απαλλάσσεται από KH : "));
        return true;
    case Item::KhShare: KhShareScreen(console, study); return true;
    case Item::OwnerExemption: OwnerExemptionScreen(console, study); return true;
    case Item::TableCopies:
        if (CanPrintDayWageTables(study)) {
            // Steps through 0, 1 and 2 and back to 0: with two copies set, (2 + 1) % 3 gives 0.
            // When the tables cannot be printed the number stays as it is, and no tone sounds.
            study.ikaTableCopies = (study.ikaTableCopies + 1) % (mostTableCopies + 1);
        }
        return true;
    default: return false;
    }
}

}  // namespace

SettingsMenuResult DuesSettingsMenu(Office& office, SheetTarget target) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    // Set anew whenever the menu opens, so a number of copies chosen on an earlier visit does not
    // carry over.
    study.ikaTableCopies = CanPrintDayWageTables(study) ? 1 : 0;
    for (;;) {
        DrawMenu(console, study, target);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        const auto item = ItemOf(answer, Item::TableCopies);
        if (answer.empty()) return SettingsMenuResult::Back;
        if (answer == hand_over::dayWageMenu) return SettingsMenuResult::DayWageMenu;
        if (item == Item::Proceed) return SettingsMenuResult::Proceed;
        if (answer == u"4.1") {
            MinimumStampDutyScreen(office);
        } else if (answer == u"*" && study.buildingKind == BuildingKind::New) {
            study.otherBuildingOnPlot = !study.otherBuildingOnPlot;
        } else if (!item || !ChangeItem(console, study, *item)) {
            // Reached when the answer is no item, which !item catches before *item is read, and
            // when ChangeItem declines the item. A * for a building that is not new ends here as
            // well.
            console.tone();
        }
    }
}

}  // namespace zu::dues
