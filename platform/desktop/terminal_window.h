#pragma once

#include "platform/folder.h"

namespace zu {

/// The executable of that name in the folder of the running one.
Path ExecutableBesideOurs(std::u16string_view name);

/// Starts a program in `folder`, in a maximised window of the desktop's terminal, and does not wait for it.
/// It outlives this process. A program that cannot be run, or the lack of any terminal, is a FileError.
void StartInTerminalWindow(const Path& program, const Folder& folder);

}  // namespace zu
