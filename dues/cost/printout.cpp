/*
 * Computes the minimum cost once and prints as many identical copies as the order asks for. Each
 * copy takes the forms in the order of the figures and ends with the sub-work table. When there
 * are no figures, the user hears a tone, the printout is left without pages, and it is closed all
 * the same.
 */
#include "dues/cost/printout.h"

#include "dues/cost/cost_form.h"
#include "dues/cost/subwork_page.h"

namespace zu::cost {
namespace {

void PrintCopy(PrintChannel& out, const StudyBlock& study, const FormEngineer& engineer,
               const CostFigures& cost) {
    for (const FormFigures& figures : cost.forms) {
        // The building's figures are the same on each form; only the part changes.
        CostForm(out, {study, engineer, cost.building, figures});
        EndPrintPage(out);
    }
    SubworkCostTable(out, study, engineer, cost);
    out.formFeed();  // this page never waits for paper
}

void RefuseUse(Console& console, TextView name) {
    console.clear();
    console.tone();
    console.line(u" ΠΡΟΣΟΧΗ");
    console.line(u" Δεν υπάρχει κατηγορία κόστους οικοδομής για την χρήση : ");
    console.line(u" ", name);
    console.waitForEnter(u" Τα έντυπα δεν τυπώθηκαν. Δώστε <ENTER> για να συνεχίσετε  ");
}

}  // namespace

void MinimumCostForms(Office& office, const StartingCosts& startingCosts, const PrintOrder& order) {
    const StudyBlock& study = office.study;
    const CostOutcome outcome = ComputeMinimumCost(study, startingCosts);
    // Opened in any case, so that the forms of a building that has since changed leave the print file.
    PrintChannel& out = BeginPrintout(office, Printout::CostForms, u" " + Text(paperChangePrompt));
    // The pointer is null unless the outcome holds figures, so the branches try the alternatives
    // of the variant in turn.
    if (const auto* cost = std::get_if<CostFigures>(&outcome)) {
        for (int copy = 0; copy < order.costFormCopies; ++copy) PrintCopy(out, study, order.engineer, *cost);
    } else if (const auto* use = std::get_if<UseWithoutCategory>(&outcome)) {
        // The name comes from the study block, so the message shows the use as the study names it.
        RefuseUse(office.console, study.spaceUseNames[use->kind]);
    } else {
        office.console.tone();
    }
    out.close();
}

}  // namespace zu::cost
