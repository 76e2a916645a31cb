#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/lib/files/engineer_archive.h"
#include "core/lib/files/study_archive.h"

namespace zu {

/// The record of a deletion in progress, beside the engineers' file.
inline constexpr TextView engineerDeletionFileName = u"ST-MHX.DEL";

/// The deletion of an engineer and the renumbering of the archives that follows it, as one change.
///
/// While it runs, the record "ST-MHX.DEL" lies beside the engineers' file. It is written before the
/// engineer goes, and removed once the user has named his archives; an archive that he named and that
/// could not follow keeps it, for that archive alone. A suite that was stopped in between finds it at its
/// next start, and `finish` brings every file that it names up to the new numbering.
/// Each renumbering changes the bytes of its file, so a file whose content is still the one that the
/// record remembers is the one still to be done; a renumbering that changes nothing may safely run twice.
///
/// The record is text in UTF-8, one line each:
///
///     3                        the number of the deleted engineer
///     8c3f0a9e5b1d2c47 ST-MHX  a fingerprint of the content before the deletion, and the file's name:
///     01d2e3f4a5b6c7d8 ARX-0   the engineers' file first, then every archive of the folder
class EngineerDeletion {
public:
    /// A deletion that was cut short; nothing when there is none.
    static std::optional<EngineerDeletion> unfinished(const Folder& folder);

    /// The room on the disk that a deletion needs, when there is less: the engineers' file and each archive
    /// of `archiveNames` are written anew one at a time, beside the record.
    static std::optional<std::uintmax_t> roomLacking(const Folder& folder,
                                                     std::span<const Text> archiveNames);

    /// Writes the record, and deletes the engineer. When this throws, neither has happened, or the next
    /// start finishes both.
    static EngineerDeletion begin(const Folder& folder, EngineerArchive& engineers, EngineerNumber deleted,
                                  std::span<const Text> archiveNames);

    EngineerNumber deleted() const { return deleted_; }

    /// Deletes the engineer if he is still there, and renumbers each archive that has not followed yet.
    /// Returns the file names of the archives renumbered now. When it throws, the record stays.
    std::vector<Text> finish() const;

    /// The user has named his archives, and could not renumber those `failed`. The record goes, unless it
    /// lists one of them that still holds the old numbering: it then stays for these alone, and the next
    /// start renumbers them. Returns their file names. When this throws, the record stays as it was.
    std::vector<Text> end(std::span<const StudyArchive> failed) const;

private:
    struct Entry {
        Text fileName;
        std::uint64_t fingerprint;
    };

    EngineerDeletion(const Folder& folder, EngineerNumber deleted, std::vector<Entry> entries)
        : folder_(folder), deleted_(deleted), entries_(std::move(entries)) {}

    bool hasChanged(const Entry& entry) const;
    StudyArchive archiveOf(const Entry& entry) const;
    void write() const;
    void remove() const;
    /// For a deletion that has not begun after all.
    void discard() const noexcept;

    Folder folder_;
    EngineerNumber deleted_;
    std::vector<Entry> entries_;
};

}  // namespace zu
