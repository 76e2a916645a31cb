/*
 * Tells the suite's own files from others by name alone, without opening them, and uses that to
 * look for twins among them only. An archive is known by its prefix, the others by their whole
 * name.
 */
#include "core/lib/files/suite_files.h"

#include <algorithm>
#include <array>

#include "core/lib/base/numbered_table.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/engineer_deletion.h"
#include "core/lib/files/letter_file.h"
#include "core/lib/files/print_files.h"
#include "core/lib/files/settings_file.h"
#include "core/lib/files/study_archive.h"
#include "platform/unicode.h"

namespace zu {

bool IsSuiteFile(TextView name) {
    const Text capitals = Capitals(name);
    // The name is compared in capitals, so these constants and the names of the printouts match
    // only if they are in capitals themselves.
    constexpr std::array fixedNames = {settingsFileName,    engineerFileName, letterFileName,
                                       joinedPrintFileName, guideFileName,    engineerDeletionFileName};
    constexpr auto printouts = enumeratorsBetween<Printout::FeeSheet, Printout::CostForms>;
    return capitals.starts_with(archiveFileNamePrefix) ||
           std::ranges::find(fixedNames, capitals) != fixedNames.end() ||
           std::ranges::any_of(printouts,
                               [&](Printout printout) { return PrintFileName(printout) == capitals; });
}

void RefuseTwinSuiteFiles(const Folder& folder) {
    std::vector<Text> names = folder.list(u"");
    // Other files are dropped first, so that twins among them do not stop the suite.
    std::erase_if(names, [](const Text& name) { return !IsSuiteFile(name); });
    folder.refuseTwins(names);
}

}  // namespace zu
