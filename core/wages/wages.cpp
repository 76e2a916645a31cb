/*
 * Brings the study's day-wages up to date and picks the program that runs next. The reductions
 * menu opens first when the study's work text asks for it, and again after each computation that
 * flags the count as not positive. The loop ends only once that flag is gone, so there is no way
 * out with a rejected count.
 */
#include "core/wages/wages.h"

#include "core/lib/office/dash_line.h"
#include "core/wages/coefficients_screen.h"
#include "core/wages/day_wages.h"
#include "core/wages/reductions_menu.h"

namespace zu::wages {
namespace {

void WarnCountNotPositive(Console& console) {
    console.line(DashLine(Program::Wages));
    console.toneTwice();
    console.lines({
        u"   Π Ρ Ο Σ Ο Χ Η",
        u"   =============",
        u"  Εχετε δώσει μεγάλο αριθμό ημερομισθίων που αφαιρούνται,",
    });
    console.waitForEnter(u"με αποτέλεσμα να προκύπτει τελικά αρνητικός αριθμός ημερομισθίων.  ");
}

Program ProgramFor(TextView menuAnswer) {
    if (menuAnswer == hand_over::permitForms) return Program::Data;
    if (menuAnswer == hand_over::printFees || menuAnswer == hand_over::showTaxes ||
        menuAnswer == hand_over::printTaxes) {
        return Program::Dues;
    }
    if (menuAnswer == hand_over::studyArchive) return Program::Vault;
    return Program::Menu;
}

}  // namespace

Program WagesMain(Office& office) {
    if (office.study.workText == hand_over::dayWageMenu) ReductionsMenu(office);
    for (;;) {
        const DayWageWarnings warnings = ComputeDayWages(office.study);
        if (warnings.auxiliaryAreasLeftOut) office.console.tone();
        // The work text is read only now, after the menu may have run. A text that matches none of
        // the values tested in ProgramFor leads to Program::Menu.
        if (!warnings.countNotPositive) return ProgramFor(office.study.workText);
        WarnCountNotPositive(office.console);
        ReductionsMenu(office);
    }
}

}  // namespace zu::wages
