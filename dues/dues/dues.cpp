/*
 * Runs the fee sheet or the taxes sheet, as chosen by the answer left in study.workText. Each
 * route returns the program that is to run next. Routes that end here go through BackToMenu, which
 * closes the print channel, while those that lead on to another printout leave it open.
 */
#include "dues/dues/dues.h"

#include "dues/dues/fee_sheet_menu.h"
#include "dues/dues/settings_menu.h"
#include "dues/dues/taxes_sheet.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

// Also called after a screen sheet or a cancelled menu, when this program has printed nothing.
Program BackToMenu(Office& office) {
    office.printChannel.close();
    return Program::Menu;
}

Program FeeSheetPrint(Office& office, FeeSheetForm form) {
    office.console.line();
    office.console.lineAt(20, 1, pleaseWait);
    PrintFeeSheet(BeginPrintout(office, Printout::FeeSheet), office.study, form);
    return BackToMenu(office);
}

Program DuesScreenSheet(Office& office) {
    const StudyBlock& study = office.study;
    // The screen sheet shows the fines of Law1337 itself. On paper they are left to
    // Program::Fines.
    const auto fines = study.specialCase == SpecialCase::Law1337 ? ComputeLawFines(study) : std::nullopt;
    DrawTaxesSheet(office.console, study, DuesCompute(study), fines);
    office.console.waitForEnter(u" <ENTER>=Επιστροφή στο κεντρικό MENU");
    return BackToMenu(office);
}

/// The fines and the day-wage tables follow on the same channel, and the last of them closes it.
Program DuesPrintSheet(Office& office) {
    const StudyBlock& study = office.study;
    office.console.emptyLines(2);
    office.console.line(pleaseWait);
    PrintTaxesSheet(BeginPrintout(office, Printout::TaxesSheet), study, DuesCompute(study));
    // Tested before the table copies, so a study with both fines and day-wage tables goes to the
    // fines first.
    if (study.specialCase == SpecialCase::Law1337 || study.specialCase == SpecialCase::Decree267) {
        return Program::Fines;
    }
    return study.ikaTableCopies != 0 ? Program::Table : BackToMenu(office);
}

Program FeeSheet(Office& office) {
    const auto form = FeeSheetMenu(office.console, office.study);
    return form ? FeeSheetPrint(office, *form) : BackToMenu(office);
}

Program TaxesSheet(Office& office, SheetTarget target) {
    const SettingsMenuResult result = DuesSettingsMenu(office, target);
    if (result == SettingsMenuResult::Back) return BackToMenu(office);
    if (result == SettingsMenuResult::DayWageMenu) {
        // Replaces the answer that led here, so that the next program finds its own instruction in
        // workText.
        office.study.workText = hand_over::dayWageMenu;
        return Program::Wages;
    }
    return target == SheetTarget::Screen ? DuesScreenSheet(office) : DuesPrintSheet(office);
}

}  // namespace

Program DuesMain(Office& office) {
    UseProgramColour(office, programColour);
    const Text entryAnswer = office.study.workText;
    if (entryAnswer == hand_over::printFees) return FeeSheet(office);
    if (entryAnswer == hand_over::showTaxes) return TaxesSheet(office, SheetTarget::Screen);
    if (entryAnswer == hand_over::printTaxes) return TaxesSheet(office, SheetTarget::Printer);
    // Any other answer, an empty one included, leads back to the menu.
    return BackToMenu(office);
}

}  // namespace zu::dues
