/*
 * Runs the printing of a permit application: it takes the forms in the order of allPermitForms,
 * skips those not chosen in the study, and sends the rest to one print channel. SignatoriesOf
 * decides how many times a form is made out, and PrintForm hands each one to its own printing
 * function. The screen names each form before it is printed, and control returns to the menu once
 * the user has pressed Enter.
 */
#include "permit/forms/forms.h"

#include <vector>

#include "permit/forms/application.h"
#include "permit/forms/concrete_declaration.h"
#include "permit/forms/control_sheet.h"
#include "permit/forms/deposit_note.h"
#include "permit/forms/engineers_declarations.h"
#include "permit/forms/fee_sheet.h"
#include "permit/forms/fee_summary.h"
#include "permit/forms/information_sheet.h"
#include "permit/forms/owners_declaration.h"
#include "permit/forms/static_declaration.h"
#include "permit/forms/thermal_declaration.h"
#include "permit/lib/form_titles.h"

namespace zu::forms {
namespace {

/// The designer, and the supervisor if that is another. With neither, one page is left to fill in by hand.
std::vector<EngineerNumber> Signatories(Assignment assignment) {
    const auto [designer, supervisor] = assignment;
    // With no designer the supervisor is returned unchecked, so when both are missing the list
    // holds nobody once and is not empty; an empty list would print no page at all. Designer 3
    // with supervisor 5 gives {3, 5}, and 3 with 3 gives {3}.
    if (designer == nobody) return {supervisor};
    if (supervisor == nobody || supervisor == designer) return {designer};
    return {designer, supervisor};
}

/// Two of the forms are made out to each engineer who signs them; the others are printed once.
std::vector<EngineerNumber> SignatoriesOf(const StudyBlock& study, PermitForm form) {
    switch (form) {
    case PermitForm::StaticDeclaration: return Signatories(study[StudyKind::Static].engineerAssignment);
    case PermitForm::ThermalDeclaration:
        return Signatories(study[StudyKind::ThermalInsulation].engineerAssignment);
    // One entry makes the loop in FormsMain run once. PrintForm does not pass the signatory on for
    // these forms, so its value has no effect.
    default: return {nobody};
    }
}

void PrintForm(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers, PermitForm form,
               EngineerNumber signatory) {
    // There is no default, so a compiler that warns about switches can point to a form added to
    // PermitForm without a case here. Such a form would be announced on the screen but not
    // printed.
    switch (form) {
    case PermitForm::Application: return PrintApplication(out, study);
    case PermitForm::OwnersDeclaration: return PrintOwnersDeclaration(out, study, engineers);
    case PermitForm::EngineersDeclarations: return PrintEngineersDeclarations(out, study, engineers);
    case PermitForm::ConcreteDeclaration: return PrintConcreteDeclaration(out, study, engineers);
    case PermitForm::FeeSheet: return PrintFeeSheet(out, study);
    case PermitForm::ControlSheet: return PrintControlSheet(out, study);
    case PermitForm::DepositNote: return PrintDepositNote(out, study, engineers);
    case PermitForm::InformationSheet: return PrintInformationSheet(out, study, engineers);
    case PermitForm::StaticDeclaration: return PrintStaticDeclaration(out, study, engineers, signatory);
    case PermitForm::ThermalDeclaration: return PrintThermalDeclaration(out, study, engineers, signatory);
    case PermitForm::FeeSummary: return PrintFeeSummary(out, study, engineers);
    }
}

void DrawHeading(Screen& screen, RunMode runMode) {
    screen.line();
    screen.line(u"         ΕΚΤΥΠΩΝΟΝΤΑΙ ΤΑ ΕΞΗΣ ΕΝΤΥΠΑ");
    screen.line(u"         ---------------------------");
    // Only in desk mode is the user told that printing waits for the return to Windows. The green
    // set afterwards is the colour FormsMain chose for the program, so the list of forms continues
    // in it.
    if (runMode != RunMode::Desk) return;
    screen.setColour(Colour::LightRed);
    screen.line(u"    (Η εκτύπωση θα γίνει στο PRINTER μετά την επιστροφή στα Windows)");
    screen.setColour(Colour::Green);
}

}  // namespace

Program FormsMain(Office& office) {
    const StudyBlock& study = office.study;
    Console& console = office.console;
    UseProgramColour(office, Colour::Green);
    const EngineerArchive engineers(office.folder);
    // The channel is held by reference, so leaving this function would not close it; that is why
    // it is closed explicitly below.
    PrintChannel& out = BeginPrintout(office, Printout::PermitForms);
    DrawHeading(console, study.runMode);

    for (const PermitForm form : allPermitForms) {
        if (!study.printForm[form]) continue;
        // A form with two signatories is announced twice, once before each printing.
        for (const EngineerNumber signatory : SignatoriesOf(study, form)) {
            console.line(u"   ", FormTitle(form));
            console.show();  // a printer may keep us waiting
            PrintForm(out, study, engineers, form, signatory);
        }
    }

    // Only a printout that has been delivered is announced as done.
    out.close();
    console.emptyLines(2);
    console.waitForEnter(u"   ΤΕΛΟΣ ΕΚΤΥΠΩΣΗΣ. ΔΩΣΤΕ <ENTER> ΓΙΑ ΝΑ ΕΠΙΣΤΡΕΨΕΤΕ   ");
    return Program::Menu;
}

}  // namespace zu::forms
