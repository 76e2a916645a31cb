#pragma once

#include <cstdint>

#include "core/lib/ui/console.h"
#include "platform/file_error.h"

namespace zu {

/// The line that names the file.
Text DescribeFailedFile(const FileError& error);
/// How much room a change needs on the disk, in whole kilobytes.
Text DescribeRoomNeeded(std::uintmax_t bytes);

/// Tells the user which file failed and why, and waits for Enter.
void ShowFileError(Console& console, const FileError& error);

}  // namespace zu
