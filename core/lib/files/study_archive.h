#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/lib/files/study_slot.h"
#include "platform/folder.h"

namespace zu {

/// What the name of every archive file begins with.
inline constexpr TextView archiveFileNamePrefix = u"ARX-";

/// "ARX-" and a name: saved studies, numbered from 1 without gaps. Each call opens the file anew and holds
/// only a few slots in memory. Each change is on the disk when it returns, wholly or not at all, and leaves
/// the bytes of the other studies as they were.
class StudyArchive {
public:
    /// Touches no file. `name` is what follows "ARX-", and must pass IsArchiveName.
    StudyArchive(const Folder& folder, TextView name);

    bool exists() const { return FileExists(path_); }
    /// Also when the two names differ in case, or one is a link.
    bool isSameFileAs(const StudyArchive& other) const;
    /// Whether it is one of `archives`, under whatever name.
    bool isAmong(std::span<const StudyArchive> archives) const {
        return std::ranges::any_of(archives, [&](const StudyArchive& other) { return isSameFileAs(other); });
    }
    /// Makes sure that the file can be read; a missing one is created empty.
    void open() const;
    /// Deletes the file with all its studies.
    void erase() const { RemoveFile(path_); }

    int count() const;
    /// Nothing when that slot is not in use.
    std::optional<StudySlot> slot(int number) const;
    void forEach(const std::function<void(int number, const StudySlot& slot)>& visit) const;

    /// Saves over study `number` or, where there is none such, into the first free slot. Returns the slot.
    int save(const StudyBlock& study, int number = 0) const;
    /// The studies after this one move down by one number. The file keeps its length.
    void remove(int number) const;
    /// Follows the deletion of an engineer. It must be done exactly once for each.
    void renumberEngineers(EngineerNumber deleted) const;
    /// The content that renumberEngineers would give the file, piece by piece; the file stays as it is.
    void readRenumbered(EngineerNumber deleted, const std::function<void(BytesView)>& take) const;

private:
    Path path_;
};

/// A name must not lead out of its folder.
bool IsArchiveName(TextView name);

/// The file names of the archives in a folder, in order. Two that differ only in case are AmbiguousFileName.
std::vector<Text> ArchiveFileNames(const Folder& folder);

/// The folder that an archive area names, from `home` unless it begins with a separator. Both "\" and "/"
/// separate folders, and names match in any case.
Folder AreaFolder(const Folder& home, TextView area);

}  // namespace zu
