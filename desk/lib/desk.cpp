/*
 * Carries out the front end's requests on the files of the office's folder. Preferences go through
 * the settings file, while the printout and the guide pass through the letter table that is built
 * with the object. Exporting builds on the same reading of the printout as the preview, so an
 * empty one stops it too.
 */
#include "desk/lib/desk.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/lib/files/print_files.h"
#include "core/lib/files/suite_files.h"
#include "desk/lib/word_export.h"

namespace zu::desk {
namespace {

/// A damaged record may hold a number that no int does.
int WholeNumber(Single value) {
    // Clamping comes before the cast, since a floating-point value beyond the range of int has no
    // defined conversion: 3e9 gives 1000000000.
    return static_cast<int>(std::clamp(std::nearbyint(value), -1e9, 1e9));
}

}  // namespace

Preferences Desk::preferences() const {
    const Settings settings = settings_.read();
    return {
        .showHelpNotes = WholeNumber(settings[Setting::ShowHelpNotes]) == 1,
        .paper = static_cast<Paper>(WholeNumber(settings[Setting::PaperSize])),
        .exportPageLines = settings[Setting::ExportPageLines],
    };
}

void Desk::keepShowHelpNotes(bool show) const {
    SaveIkaValue(settings_, Setting::ShowHelpNotes, show ? 1 : 0);
}

void Desk::keepExportPageLines(Single pageLines) const {
    SaveIkaValue(settings_, Setting::ExportPageLines, pageLines);
}

Paper Desk::togglePaper() const {
    const Paper paper = preferences().paper == Paper::A4 ? Paper::Letter : Paper::A4;
    SaveIkaValue(settings_, Setting::PaperSize, NumberOf(paper));
    return paper;
}

bool Desk::suiteIsRunning() const {
    // The lock is taken only as a test. The temporary is gone at the end of the statement, so the
    // answer holds for that moment and reserves nothing.
    return !FolderLock::acquire(folder_);
}

void Desk::prepareForNewStudy() const {
    RefuseTwinSuiteFiles(folder_);
    settings_.write({{Setting::RunMode, NumberOf(RunMode::Desk)}, {Setting::ColourScreen, 1}});
    RemoveFile(folder_.locate(exportFileName));
}

ConvertedLines Desk::readPrintout() const {
    // A suite that was killed has left the pages that it printed in the print files.
    if (const auto lock = FolderLock::acquire(folder_)) FinishJoiningPrintFiles(folder_);
    // The lock lasted only for the if statement above, so the conversion runs without it. Where it
    // could not be had, the joined file is read as it stands.
    ConvertedLines printout = ConvertFile(folder_.locate(joinedPrintFileName), letters_);
    if (printout.empty()) throw std::runtime_error("the suite has printed nothing");
    return printout;
}

ConvertedLines Desk::readGuide() const {
    return ConvertFile(folder_.locate(guideFileName), letters_);
}

void Desk::exportPrintout(Single pageLines) const {
    // Written before the number is kept: if reading, converting or writing throws, the settings
    // still hold the former page length.
    ReplaceFile(folder_.locate(exportFileName), WordExport(readPrintout(), pageLines), Durability::Cached);
    keepExportPageLines(pageLines);
}

}  // namespace zu::desk
