#include "core/lib/files/stale_drafts.h"

#include <algorithm>
#include <array>

#include "core/lib/base/numbered_table.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/engineer_deletion.h"
#include "core/lib/files/letter_file.h"
#include "core/lib/files/print_files.h"
#include "core/lib/files/settings_file.h"
#include "core/lib/files/study_archive.h"
#include "platform/file.h"
#include "platform/unicode.h"

namespace zu {
namespace {

bool IsSuiteFile(TextView name) {
    const Text capitals = Capitals(name);
    constexpr std::array fixedNames = {settingsFileName,    engineerFileName, letterFileName,
                                       joinedPrintFileName, guideFileName,    engineerDeletionFileName};
    constexpr auto printouts = enumeratorsBetween<Printout::FeeSheet, Printout::CostForms>;
    return capitals.starts_with(archiveFileNamePrefix) ||
           std::ranges::find(fixedNames, capitals) != fixedNames.end() ||
           std::ranges::any_of(printouts,
                               [&](Printout printout) { return PrintFileName(printout) == capitals; });
}

}  // namespace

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
