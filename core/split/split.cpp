/*
 * Opens the screen named by the text handed over in the study, then returns to the menu, whatever
 * the text was.
 */
#include "core/split/split.h"

#include "core/split/budget_screen.h"
#include "core/split/fee_table.h"

namespace zu::split {

Program SplitMain(Office& office) {
    if (office.study.workText == hand_over::partialBudgets) BudgetScreen(office.console, office.study);
    if (office.study.workText == hand_over::feeTable) FeeTable(office.console, office.study);
    return Program::Menu;
}

}  // namespace zu::split
