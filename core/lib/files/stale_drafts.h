#pragma once

#include "platform/folder.h"

namespace zu {

/// Removes the drafts that a process killed while writing left beside the suite's own files in the folder,
/// and no other file. What cannot be removed now is removed, or told, at the next change of its file.
void RemoveStaleDrafts(const Folder& folder);

}  // namespace zu
