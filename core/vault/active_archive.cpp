#include "core/vault/active_archive.h"

#include "core/lib/files/engineer_deletion.h"

namespace zu::vault {

StudyArchive OpenActiveArchive(const Office& office) {
    StudyArchive archive(AreaFolder(office.folder, office.study.archiveArea), office.study.archiveName);
    archive.open();
    // A study read from it or saved into it must not go by the numbers of engineers before a deletion.
    if (const auto deletion = EngineerDeletion::unfinished(office.folder)) {
        deletion->renumberIfLeftBehind(archive);
    }
    return archive;
}

Text AreaName(const StudyBlock& study) {
    const Text& area = study.archiveArea;
    return area.empty() ? u"Οπου και το πρόγραμμα" : Left(area, Length(area) - 1);
}

}  // namespace zu::vault
