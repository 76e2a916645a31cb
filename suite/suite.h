#pragma once

#include <span>

#include "core/lib/office/office.h"

namespace zu {

/// Runs one program after another until one ends the suite. A file error is shown, and the central menu
/// follows with the study intact; one that keeps the suite from starting at all is passed on.
void RunPrograms(Office& office, Program first);

/// The whole suite, in the current directory and on the host's terminal, in the run mode that its command
/// line gives: `deskArgument` when the front end starts it. Returns the exit status; after an ending signal
/// the suite leaves as at "20", and then ends by that signal.
int RunSuite(Program first, std::span<char* const> commandLine);

}  // namespace zu
