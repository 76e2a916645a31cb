#pragma once

#include "core/lib/base/text.h"
#include "platform/folder.h"

namespace zu {

/// Whether a file of that name, in whatever case, is one of the suite's own: the settings, the engineers,
/// an archive, a print file, the letter file, the manual or the record of a deletion.
bool IsSuiteFile(TextView name);

/// Throws AmbiguousFileName where two of the suite's files in the folder have names that differ only in
/// case, before anything has read or written either of them.
void RefuseTwinSuiteFiles(const Folder& folder);

}  // namespace zu
