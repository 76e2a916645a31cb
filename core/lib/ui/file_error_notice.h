#pragma once

#include "core/lib/ui/console.h"
#include "platform/file_error.h"

namespace zu {

/// The line that names the file.
Text DescribeFailedFile(const FileError& error);

/// Tells the user which file failed and why, and waits for Enter.
void ShowFileError(Console& console, const FileError& error);

}  // namespace zu
