/*
 * Turns the study's settings into what the console and the print channel do. BeginPrintout picks
 * print file or printer by `runMode` and hands back the channel held in `office`, already opened;
 * LeaveSuite joins the print files in that same Desk mode, and then resets the screen.
 */
#include "core/lib/office/office.h"

#include "platform/ending_signals.h"

namespace zu {

void UseProgramColour(Office& office, Colour colour) {
    if (office.study.colourScreen) office.console.setColour(colour);
}

PrintChannel& BeginPrintout(Office& office, Printout printout, TextView pausePrompt) {
    PrintChannel::PaperChange paperChange;
    if (office.study.pausePerPage) {
        // The prompt is copied into a Text, since a TextView only borrows its characters and the
        // callback may outlive the caller's.
        paperChange = [&console = office.console, prompt = Text(pausePrompt)] {
            console.tone();
            console.waitForEnter(prompt);
        };
    }
    office.console.show();  // a printer may keep us waiting
    if (office.study.runMode == RunMode::Desk) {
        office.printChannel.openFile(office.folder.locate(PrintFileName(printout)), paperChange);
    } else {
        office.printChannel.openPrinter(office.folder.locate(printerPortName), paperChange);
    }
    return office.printChannel;
}

void LeaveSuite(Office& office) {
    // A second way out, say Ctrl-C after "20", must not tear the join.
    const EndingSignalsHeld held;
    if (office.study.runMode == RunMode::Desk) JoinPrintFiles(office.folder);
    office.console.setColours(Colour::White, Colour::Black);
    office.console.clear();
    office.console.show();
}

}  // namespace zu
