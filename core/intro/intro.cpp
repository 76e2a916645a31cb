#include "core/intro/intro.h"

#include "core/intro/unfinished_deletion.h"
#include "core/lib/files/letter_file.h"

namespace zu::intro {
namespace {

void DrawNotice(Screen& screen) {
    screen.writeAt(3, 50, u"ΕΝΗΜΕΡΩΣΗ  Σεπτέμβριος 2004");
    screen.writeAt(4, 50, u"---------------------------");
    screen.writeAt(9, 7, u"Α Μ Ο Ι Β Ε Σ   Μ Η Χ Α Ν Ι Κ Ω Ν   -   Φ Ο Ρ Ο Λ Ο Γ Ι Κ Α");
    screen.writeAt(10, 7, Repeated(u'=', 59));
    screen.moveTo(14);
    screen.lines({
        u"   Π Α Ρ Α Τ Η Ρ Η Σ Η",
        u"   Το πρόγραμμα εγγυάται μόνον την ακρίβεια των μαθηματικών πράξεων.",
        u"   Η ορθή επιλογή των διαφόρων συντελεστών που υπεισέρχονται είναι",
        u" ευθύνη του εκάστοτε χρήστη του προγράμματος ο οποίος πρέπει να είναι",
        u" πλήρως ενημερωμένος με την σχετική νομοθεσία.",
        u"   Συνιστάται να ελέγχονται πάντοτε τα διάφορα έντυπα που εκτυπώνονται",
        u" για τον εντοπισμό τυχόν λαθών στην επιλογή των διαφόρων παραμέτρων.",
    });
}

Text AskStartQuestion(Console& console, bool colourScreen) {
    const Colour ink = colourScreen ? Colour::Blue : Colour::White;
    const Colour highlight = colourScreen ? Colour::LightRed : Colour::White;
    console.setColours(ink, colourScreen ? Colour::White : Colour::Black);
    console.clear();
    DrawNotice(console);
    console.setColour(highlight);
    console.writeAt(21, 43, u" ΟΘΟΝΗ ΕΓΧΡΩΜΗ VGA....", YesNo(colourScreen));
    console.setColour(ink);
    console.writeAt(22, 1, u" Θέλετε τις οδηγίες χρήσεως; (1=NAI  0=OXI");
    console.setColour(highlight);
    console.write(u"  2=αλλαγή οθόνης");
    console.setColour(ink);
    return console.ask(u") ΕΚΛΟΓΗ : ");
}

/// The start screen, on which "2" switches the colours. Returns whether the instructions are wanted.
bool WantsInstructions(Office& office, bool colourScreen) {
    for (;; colourScreen = !colourScreen) {
        office.study.colourScreen = colourScreen;
        const Text answer = AskStartQuestion(office.console, colourScreen);
        if (answer != u"2") return answer == u"1";
        SaveIkaValue(office.settings, Setting::ColourScreen, colourScreen ? 0 : 1);
    }
}

}  // namespace

Program IntroMain(Office& office) {
    if (!FinishUnfinishedDeletion(office)) return Program::None;
    // The study that is open stays whole until nothing can fail any more.
    StudyBlock study = office.study;
    LoadAllSettings(study, office.settings.read());
    if (study.runMode == RunMode::Desk) {
        study.greekInputMode = true;
        WriteLetterFile(office.folder);
    } else {
        if (WantsInstructions(office, study.colourScreen)) return Program::Guide;
        study.colourScreen = office.study.colourScreen;
        study.archiveArea.clear();
    }
    // The print files are the front end's: a suite started from a terminal prints to the port, and leaves
    // the front end's last printout until the front end begins a study of its own.
    if (study.runMode == RunMode::Desk) ClearPrintFiles(office.folder);
    NewStudy(study);
    office.study = study;
    return Program::Menu;
}

}  // namespace zu::intro
