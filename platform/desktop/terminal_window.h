#pragma once

#include <string_view>
#include <vector>

#include "platform/folder.h"

namespace zu {

/// The typeface of the terminal window. The front end measures its cells to choose their size.
inline constexpr std::string_view terminalTypeface = "Liberation Mono";

/// Where the terminal window stands on the screen, and the height of its letters, all in pixels. The
/// window holds the suite's 80 × 25 cells and nothing around them.
struct TerminalPlacement {
    int left = 0;
    int top = 0;
    int fontPixels = 19;
};

/// The executable of that name in the folder of the running one.
Path ExecutableBesideOurs(std::u16string_view name);

/// Starts a program with its arguments in `folder`, in a window of the desktop's terminal that covers the
/// screen, and does not wait for it. xterm takes the placement; the terminals of the desktops keep their own
/// fonts and are maximised. The program outlives this process. A program that cannot be run, or the lack of
/// any terminal, is a FileError.
void StartInTerminalWindow(const Path& program, const std::vector<std::string_view>& arguments,
                           const Folder& folder, const TerminalPlacement& placement);

}  // namespace zu
