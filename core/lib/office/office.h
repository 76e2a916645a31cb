#pragma once

#include <utility>

#include "core/lib/files/print_channel.h"
#include "core/lib/files/print_files.h"
#include "core/lib/files/settings_file.h"
#include "core/lib/office/program.h"
#include "core/lib/study/study_block.h"
#include "core/lib/ui/console.h"
#include "platform/folder.h"

namespace zu {

/// All that outlives a hand-over.
struct Office {
    Office(Terminal& terminal, Folder dataFolder) : console(terminal), folder(std::move(dataFolder)) {}

    StudyBlock study;
    Console console;
    Folder folder;
    SettingsFile settings{folder};
    PrintChannel printChannel;
};

/// On a colour screen, each program writes in a colour of its own.
void UseProgramColour(Office& office, Colour colour);

inline constexpr TextView paperChangePrompt =
    u"Αλλάξτε σελίδα στο PRINTER και δώστε <ENTER> για να συνεχίσετε  ";

/// Opens the print channel on the printer port or, under the front end, on the printout's print file.
PrintChannel& BeginPrintout(Office& office, Printout printout, TextView pausePrompt = paperChangePrompt);

/// The end of the suite, at "20" and however else the user leaves: under the front end the print files are
/// joined for it, and the screen is left white on black.
void LeaveSuite(Office& office);

}  // namespace zu
