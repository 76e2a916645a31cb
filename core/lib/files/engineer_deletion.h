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
/// next start, and `finish` brings every file that it names up to the new numbering. Until then, an archive
/// that it names is renumbered before the vault reads it or changes it (`renumberIfLeftBehind`).
///
/// What an archive holds tells where it stands: the record remembers its content before the renumbering
/// and the content that the renumbering gives it. The engineers' file is still to be done while it holds
/// its old content.
///
/// The record is text in UTF-8, one line each:
///
///     CHECK 5a0c3e1f2b4d6a78                    a fingerprint of all the lines after this one
///     3                                         the number of the deleted engineer
///     8c3f0a9e5b1d2c47 ST-MHX                   the engineers' file, by its content before the deletion
///     01d2e3f4a5b6c7d8 9e0f1a2b3c4d5e6f ARX-0   every archive of the folder, by its content before its
///                                               renumbering and after it
///
/// A record that does not read so, whole, is damaged, and nothing is done by it. One of an earlier version
/// begins with the engineer's number and remembers only the content before: an archive that has changed
/// since is taken for renumbered there, as that version meant.
class EngineerDeletion {
public:
    /// What `finish` has done to the archives.
    struct Finished {
        std::vector<Text> renumbered;
        /// Changed since the deletion, but not by its renumbering: left as they are, for the user to look at.
        std::vector<Text> changedOtherwise;
    };

    /// A deletion that was cut short, or a damaged record; nothing when there is none.
    static std::optional<EngineerDeletion> unfinished(const Folder& folder);

    /// The room on the disk that a deletion needs, when there is less: the engineers' file and each archive
    /// of `archiveNames` are written anew one at a time, beside the record.
    static std::optional<std::uintmax_t> roomLacking(const Folder& folder,
                                                     std::span<const Text> archiveNames);

    /// Writes the record, and deletes the engineer. When this throws, neither has happened, or the next
    /// start finishes both.
    static EngineerDeletion begin(const Folder& folder, EngineerArchive& engineers, EngineerNumber deleted,
                                  std::span<const Text> archiveNames);

    /// The record could not be read whole: it tells nothing, and nothing may be done by it.
    bool isDamaged() const { return damaged_; }
    EngineerNumber deleted() const { return deleted_; }

    /// Deletes the engineer if he is still there, and renumbers each archive that has not followed yet.
    /// Not for a damaged record. When it throws, the record stays.
    Finished finish() const;

    /// The user has named his archives, and could not renumber those `failed`. The record goes, unless it
    /// lists one of them that still holds the old numbering: it then stays for these alone, and the next
    /// start renumbers them. Returns their file names. When this throws, the record stays as it was.
    std::vector<Text> end(std::span<const StudyArchive> failed) const;

    /// Renumbers `archive` now when it is among those still to follow: a study read from it or saved into
    /// it before would go by the old numbers. The record stays for the next start, which finds it done.
    void renumberIfLeftBehind(const StudyArchive& archive) const;

private:
    struct Entry {
        Text fileName;
        std::uint64_t before;
        /// Nothing for the engineers' file, and in a record of the earlier version.
        std::optional<std::uint64_t> after;
    };
    enum class State { ToFollow, Done, ChangedOtherwise };

    EngineerDeletion(const Folder& folder, EngineerNumber deleted, std::vector<Entry> entries)
        : folder_(folder), deleted_(deleted), entries_(std::move(entries)) {}
    explicit EngineerDeletion(const Folder& folder) : folder_(folder), damaged_(true) {}

    /// Nothing when the record does not read whole.
    static std::optional<EngineerDeletion> read(const Folder& folder, BytesView record);
    State stateOf(const Entry& entry) const;
    StudyArchive archiveOf(const Entry& entry) const;
    void write() const;
    void remove() const;
    /// For a deletion that has not begun after all.
    void discard() const noexcept;

    Folder folder_;
    EngineerNumber deleted_;
    std::vector<Entry> entries_;
    bool damaged_ = false;
};

}  // namespace zu
