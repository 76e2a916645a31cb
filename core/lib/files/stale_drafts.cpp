#include "core/lib/files/stale_drafts.h"

#include "core/lib/files/suite_files.h"
#include "platform/file.h"
#include "platform/unicode.h"

namespace zu {

void RemoveStaleDrafts(const Folder& folder) {
    try {
        for (const Text& name : folder.list(u"")) {
            // A draft is found beside its file, or alone when that was to be made.
            const auto drafted = FileOfDraft(folder.path() / ToUtf8(name));
            if (!IsSuiteFile(drafted ? FromUtf8(drafted->filename().string()) : name)) continue;
            try {
                RemoveStaleDraft(drafted.value_or(folder.path() / ToUtf8(name)));
            } catch (const FileError&) {
                // The next change of that file tries again, and tells why it cannot.
            }
        }
    } catch (const FileError&) {
        // A folder that cannot be listed is told at the first file that the suite needs.
    }
}

}  // namespace zu
