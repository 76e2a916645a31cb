/*
 * Runs the central menu as a loop: the menu is drawn from the study, an answer is read and carried
 * out, and the result says where to go next. Program::Menu means stay and draw again, and another
 * value ends the loop and goes back to the caller of MenuMain. Answer takes the forms that are not
 * plain item numbers, which are +, 6.1 and 11.1, and passes the rest to Choose. The screens work
 * on the one StudyBlock held by Office, so a change made by one shows at the next drawing.
 */
#include "core/menu/menu.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/menu/analytic_budget_screen.h"
#include "core/menu/area_budget_screen.h"
#include "core/menu/category_screens.h"
#include "core/menu/menu_screen.h"
#include "core/menu/out_of_seat_screen.h"
#include "core/menu/price_screens.h"
#include "core/menu/special_cases_screen.h"
#include "core/menu/work_rules.h"

namespace zu::menu {
namespace {

// The values are the numbers typed at the menu, counted up from 1, so EngineerArchive is 22. A new
// enumerator in the middle would renumber those after it, while the drawn menu has its numbers as
// plain text.
enum class Item {
    StartingPrice = 1,
    RegionalPrice,
    ZonePrice,
    Lambda,
    Reduction,
    Categories,
    KindOfWork,
    SpecialFoundation,
    SpecialCases,
    OutOfSeat,
    PermitForms,
    AnalyticBudget,
    AreaBudget,
    PartialBudgets,
    FeeTable,
    PrintFees,
    ShowTaxes,
    PrintTaxes,
    NewStudy,
    Exit,
    StudyArchive,
    EngineerArchive,
};

// The range relies on the order of Item and covers 5 to 10. Together with the rest, items 2, 3, 5
// to 10, 12 and 14 are refused, while the starting price, λ and the budget by area stay open to a
// demolition.
bool MeansNothingToDemolition(Item item) {
    return item == Item::RegionalPrice || item == Item::ZonePrice ||
           (item >= Item::Reduction && item <= Item::OutOfSeat) || item == Item::AnalyticBudget ||
           item == Item::PartialBudgets;
}

Program RefuseForDemolition(Console& console) {
    console.clear();
    console.tone();
    console.moveTo(5, 18);
    console.waitForEnter(u" Διαδικασία άνευ νοήματος για κατεδάφιση !  ");
    return Program::Menu;
}

Program Refuse(Console& console) {
    console.tone();
    return Program::Menu;
}

/// The taxes can be worked out without fees if the user insists; a fee sheet cannot.
bool MayMakeSheet(Console& console, const StudyBlock& study, Item sheet) {
    if (HasFees(study)) return true;
    console.clear();
    console.line(u" ΠΡΟΣΟΧΗ");
    console.tone();
    console.write(u" Δεν έχετε καθορίσει αμοιβές !  ");
    if (sheet == Item::PrintFees) {
        console.waitForEnter();
        return false;
    }
    console.emptyLines(2);
    return console.confirm(u" Να προχωρήσω παρ' όλα αυτά ;  1/0 :");
}

Program BuildingCost(Console& console, const StudyBlock& study) {
    // Without a budget there is nothing to work a cost from, so the answer gets a tone and no
    // explanation.
    if (BudgetWithModification(study) == 0 || study.demolition) return Refuse(console);
    // No special case, or a modification that adds area, leads straight to the cost program. The
    // other special cases get the note below and stay in the menu.
    if (study.specialCase == SpecialCase::None || study.specialCase == SpecialCase::ModificationMoreArea) {
        return Program::Cost;
    }
    console.tone();
    console.clear();
    console.lines({
        u" ΥΠΟΜΝΗΜΑ",
        u" Σε υφισταμένη οικοδομή δεν απαιτείται ο καθορισμός του κόστους ανέγερσης.",
        u" Αν όμως θέλετε να ακολουθήσετε την σχετική διαδιασία, πρέπει να δώσετε",
    });
    console.waitForEnter(u" την οικοδομή σαν νέα (ή σαν προσθήκη) και όχι σαν ειδική περίπτωση.   ");
    return Program::Menu;
}

// Program::None differs from Program::Menu, so it ends the loop in MenuMain once LeaveSuite has
// run.
Program Exit(Office& office) {
    LeaveSuite(office);
    return Program::None;
}

Program Choose(Office& office, Item item) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    // Tested once ahead of the switch, so the cases need no test of their own. The answers 6.1 and
    // 11.1 do not pass here and test for a demolition themselves.
    if (study.demolition && MeansNothingToDemolition(item)) return RefuseForDemolition(console);
    switch (item) {
    case Item::StartingPrice: StartingPriceScreen(office); break;
    case Item::RegionalPrice: RegionalPriceScreen(office); break;
    case Item::ZonePrice: ZonePriceScreen(console, study); break;
    case Item::Lambda: LambdaScreen(office); break;
    case Item::Reduction: ToggleReduction(console, study); break;
    case Item::Categories: CategoriesScreen(console, study); break;
    case Item::KindOfWork:
        if (study.specialCase == SpecialCase::ChangeOfUse) return Refuse(console);
        NextBuildingKind(study, office.settings.read());
        break;
    case Item::SpecialFoundation: SpecialFoundationScreen(console, study); break;
    // This screen chooses the next program itself, since one special case leads out of the menu.
    case Item::SpecialCases: return SpecialCasesScreen(office);
    case Item::OutOfSeat: OutOfSeatScreen(console, study); break;
    case Item::AnalyticBudget: AnalyticBudgetScreen(console, study); break;
    case Item::AreaBudget: AreaBudgetScreen(console, study); break;
    case Item::PartialBudgets: return BudgetWithModification(study) == 0 ? Refuse(console) : Program::Split;
    case Item::FeeTable: return Program::Split;
    case Item::PrintFees:
    case Item::ShowTaxes:
    case Item::PrintTaxes: return MayMakeSheet(console, study, item) ? Program::Wages : Program::Menu;
    case Item::PermitForms:
    case Item::StudyArchive: return Program::Wages;
    case Item::NewStudy: return Program::Intro;
    case Item::Exit: return Exit(office);
    case Item::EngineerArchive: return Program::Staff;
    }
    // Reached by the cases that break: their work is finished, and the menu is drawn again with
    // the new values.
    return Program::Menu;
}

/// Returns the program that the answer leads to, which is the menu itself for most.
Program Answer(Office& office, TextView answer) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    if (answer == u"+") {
        // At the desk the answer is accepted without a tone but changes nothing, and the menu does
        // not offer it there.
        if (study.runMode != RunMode::Desk) study.pausePerPage = !study.pausePerPage;
        return Program::Menu;
    }
    if (answer == u"6.1") {
        if (study.demolition) return RefuseForDemolition(console);
        ToggleSeismicCheck(console, study);
        return Program::Menu;
    }
    if (answer == u"11.1") return BuildingCost(console, study);
    const auto item = ItemOf(answer, Item::EngineerArchive);
    return item ? Choose(office, *item) : Refuse(console);
}

}  // namespace

Program MenuMain(Office& office) {
    office.console.setColours(Colour::White, office.study.colourScreen ? Colour::Blue : Colour::Black);
    Program next = Program::Menu;
    while (next == Program::Menu) {
        DrawCentralMenu(office.console, office.study);
        const Text answer = office.console.ask(u" ΕΚΛΟΓΗ : ");
        next = Answer(office, answer);
        // Several items return the same program: 14 and 15 give Split, and 11, 16, 17, 18 and 21
        // can give Wages. The typed text left here still tells them apart after the loop. It is
        // written after Answer, so it replaces whatever workText held while the answer was carried
        // out.
        office.study.workText = answer;
    }
    return next;
}

}  // namespace zu::menu
