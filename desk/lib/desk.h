#pragma once

#include "core/lib/files/settings_file.h"
#include "desk/lib/line_conversion.h"
#include "desk/lib/paper.h"

namespace zu::desk {

/// The front end's own records of the settings file. These are the values of a fresh one.
struct Preferences {
    bool showHelpNotes = false;
    Paper paper = Paper::PrintersOwn;
    Single exportPageLines;
};

/// The office's folder as the front end sees it: all that it shares with the suite are these files.
/// Whatever cannot be done throws.
class Desk {
public:
    explicit Desk(const Folder& folder) : folder_(folder), settings_(folder), letters_(folder) {}

    const Folder& folder() const { return folder_; }

    Preferences preferences() const;
    void keepShowHelpNotes(bool show) const;
    void keepExportPageLines(Single pageLines) const;
    /// From A4 to letter, and from any other paper to A4. Returns the new one.
    Paper togglePaper() const;

    bool suiteIsRunning() const;
    /// Keeps the run mode of the front end and the colour screen in the settings, as it does before every
    /// start of the suite, and discards the export of the last study. Where two of the suite's files differ
    /// only in case, the suite would not start: then it changes nothing.
    void prepareForNewStudy() const;

    /// What the suite had printed when it was last left, however it ended. That it printed nothing is an
    /// error too.
    ConvertedLines readPrintout() const;
    ConvertedLines readGuide() const;
    /// Writes the printout for a word processor, and keeps the number for the next time.
    void exportPrintout(Single pageLines) const;

private:
    Folder folder_;
    SettingsFile settings_;
    LetterTable letters_;
};

}  // namespace zu::desk
