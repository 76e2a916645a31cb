#include "core/vault/active_archive.h"

namespace zu::vault {

StudyArchive OpenActiveArchive(const Office& office) {
    StudyArchive archive(AreaFolder(office.folder, office.study.archiveArea), office.study.archiveName);
    archive.open();
    return archive;
}

Text AreaName(const StudyBlock& study) {
    const Text& area = study.archiveArea;
    return area.empty() ? u"Οπου και το πρόγραμμα" : Left(area, Length(area) - 1);
}

}  // namespace zu::vault
