/*
 * Writes the instructions to a file at each start and then, unless the front end runs the suite,
 * offers a menu to page through them on the screen or to print them. File, printout and pager all
 * take their lines from GuideText, so a change there reaches all three. The file and the printout
 * share the office's one print channel, which each opens and closes before the other can use it.
 */
#include "core/guide/guide.h"

#include "core/guide/guide_text.h"
#include "core/guide/pager.h"

namespace zu::guide {
namespace {

void WriteGuideFile(Office& office) {
    PrintChannel& out = office.printChannel;
    out.openFile(office.folder.locate(guideFileName));
    for (const TextView line : GuideText()) out.line(u"   ", line);
    out.close();
}

void WritePrintedGuide(LineWriter& out) {
    out.lines({
        u"        Π Ρ Ο Γ Ρ Α Μ Μ Α   Α Μ Ο Ι Β Ω Ν   Μ Η Χ Α Ν Ι Κ Ω Ν",
        u"        =====================================================",
        u"",
        u"        Αφορά την έκδοση οικοδομικών αδειών και υπολογίζει τις",
        u"           αμοιβές μηχανικών και τις εισφορές διαφόρων ταμείων",
        u"        Ενημέρωση: Σεπτέμβριος 2004",
        u"",
        u"",
    });
    for (const TextView line : GuideText()) out.line(u"     ", line);
}

void PrintGuide(Office& office) {
    Console& console = office.console;
    console.clear();
    console.lines({
        u"",
        u"",
        u"    ΒΑΛΕΤΕ ΣΕ ΛΕΙΤΟΥΡΓΙΑ ΤΟ PRINTER - LPT1,",
        u"    ΚΑΙ ΔΩΣΤΕ <ENTER> ΟΤΑΝ ΕΙΣΤΕ ΕΤΟΙΜΟΣ",
        u"",
        u"",
        u"    Αν μετανοήσατε, και δεν θέλετε εκτύπωση των οδηγιών",
    });
    // A yes cancels here: the question is whether the user has thought better of printing.
    if (console.confirm(u"    στο PRINTER, δώστε  1<ENTER>   ")) return;

    console.clear();
    console.lines({u"", u"", u"    ΠΑΡΑΚΑΛΩ ΠΕΡΙΜΕΝΕΤΕ....", u"    -----------------------",
                   u"    ΓΡΑΦΩ ΤΙΣ ΟΔΗΓΙΕΣ ΣΤΟ PRINTER"});
    // Nothing below asks for input, so the request to wait is shown before the printing starts.
    console.show();
    office.printChannel.openPrinter(office.folder.locate(printerPortName));
    WritePrintedGuide(office.printChannel);
    // The text runs on over the printer's pages; its last page is ended so that the next printout
    // begins on a page of its own.
    office.printChannel.formFeed();
    office.printChannel.close();
}

void DrawMenu(Screen& screen) {
    screen.clear();
    screen.lines({
        u" M E N U    Ο Δ Η Γ Ι Ω Ν    Χ Ρ Η Σ Ε Ω Σ",
        u" =========================================",
        u"",
        u"",
        u"  1  ΕΚΤΥΠΩΣΗ ΟΔΗΓΙΩΝ ΣΤΗΝ ΟΘΟΝΗ",
        u"  2  ΕΚΤΥΠΩΣΗ ΟΔΗΓΙΩΝ ΣΤΟ PRINTER",
        u"",
        u"  3  ΕΞΟΔΟΣ ΑΠΟ ΤΟ MENU ΟΔΗΓΙΩΝ",
        u"",
        u"",
    });
}

}  // namespace

Program GuideMain(Office& office) {
    Console& console = office.console;
    WriteGuideFile(office);
    // The front end gets the file and no question, so the file must be written before this test.
    if (office.study.runMode == RunMode::Desk) return Program::None;

    if (office.study.colourScreen) console.setColours(Colour::Cyan, Colour::Blue);
    for (;;) {
        DrawMenu(console);
        const Text answer = console.ask(u"  ΕΚΛΟΓΗ :");
        if (answer == u"1") {
            PageThroughGuide(console);
        } else if (answer == u"2") {
            PrintGuide(office);
        } else if (answer == u"3") {
            // The start screen leads here before a new study is begun, so the way out goes back to
            // it and not to the central menu.
            return Program::Intro;
        } else {
            console.tone();
        }
    }
}

}  // namespace zu::guide
