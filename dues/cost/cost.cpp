/*
 * Runs the cost program from its options to its printed forms. CostMain prepares the starting
 * costs, the engineers and the study, and goes on only if the options screen agrees.
 * CostUsesAndSubworks then takes the user through the auxiliary spaces, the sub-works and the
 * print menu.
 */
#include "dues/cost/cost.h"

#include "dues/cost/auxiliary_notice.h"
#include "dues/cost/options_screen.h"
#include "dues/cost/print_menu.h"
#include "dues/cost/starting_cost_screen.h"
#include "dues/cost/subwork_screen.h"

namespace zu::cost {
namespace {

void CostUsesAndSubworks(Office& office, const StartingCosts& startingCosts, const EngineerRecord& designer) {
    if (!ConfirmAuxiliarySpaces(office.console, office.study)) return;
    LoadSubworkTable(office);
    SubworkScreen(office);
    // An empty order means that no forms are made.
    if (const auto order = CostPrintMenu(office, designer)) MinimumCostForms(office, startingCosts, *order);
}

}  // namespace

Program CostMain(Office& office) {
    UseProgramColour(office, Colour::Green);
    StartingCosts startingCosts = KeptStartingCosts(office.settings.read());
    const EngineerArchive engineers(office.folder);
    // Comes before the options screen, so that the screen meets choices that fit the present
    // areas.
    ReconcileCostChoices(office.study);
    if (CostOptionsScreen(office, startingCosts)) {
        const EngineerNumber designer = office.study[StudyKind::Architectural].engineerAssignment.designer;
        CostUsesAndSubworks(office, startingCosts, engineers[designer]);
    }
    return Program::Menu;
}

}  // namespace zu::cost
