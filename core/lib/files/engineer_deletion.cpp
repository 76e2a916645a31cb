#include "core/lib/files/engineer_deletion.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "platform/file.h"
#include "platform/unicode.h"

namespace zu {
namespace {

constexpr std::size_t fingerprintDigits = 16;
constexpr std::string_view hexadecimalDigits = "0123456789abcdef";
constexpr std::size_t readBlockSize = 1024 * 1024;
constexpr std::string_view checkMark = "CHECK ";
/// Far longer than the record of an office: it would name some 20,000 archives of the vault's names.
constexpr std::size_t longestRecord = 1024 * 1024;

/// FNV-1a, taken piece by piece.
class Fingerprint {
public:
    void add(BytesView bytes) {
        for (const char byte : bytes) value_ = (value_ ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    }
    std::uint64_t value() const { return value_; }

private:
    std::uint64_t value_ = 14695981039346656037u;
};

std::uint64_t FingerprintOf(const Path& path) {
    const InputFile file(path);
    Fingerprint fingerprint;
    for (std::size_t offset = 0; offset < file.size(); offset += readBlockSize) {
        fingerprint.add(file.read(offset, readBlockSize));
    }
    return fingerprint.value();
}

/// Of the content that the renumbering would give the archive.
std::uint64_t RenumberedFingerprintOf(const StudyArchive& archive, EngineerNumber deleted) {
    Fingerprint fingerprint;
    archive.readRenumbered(deleted, [&](BytesView piece) { fingerprint.add(piece); });
    return fingerprint.value();
}

Bytes Hexadecimal(std::uint64_t value) {
    Bytes digits(fingerprintDigits, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= 16) {
        *digit = hexadecimalDigits[value % 16];
    }
    return digits;
}

/// Sixteen digits as Hexadecimal writes them.
std::optional<std::uint64_t> FingerprintIn(BytesView digits) {
    if (digits.size() != fingerprintDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (const char digit : digits) {
        const std::size_t at = hexadecimalDigits.find(digit);
        if (at == BytesView::npos) return std::nullopt;
        value = value * 16 + at;
    }
    return value;
}

/// Takes a fingerprint and the blank after it from the front of the line.
std::optional<std::uint64_t> TakeFingerprint(BytesView& line) {
    if (line.size() <= fingerprintDigits || line[fingerprintDigits] != ' ') return std::nullopt;
    const auto fingerprint = FingerprintIn(line.substr(0, fingerprintDigits));
    line.remove_prefix(fingerprintDigits + 1);
    return fingerprint;
}

/// A number as std::to_string writes it, of an engineer who can be in the file.
std::optional<EngineerNumber> EngineerIn(BytesView line) {
    int number = 0;
    std::from_chars(line.data(), line.data() + line.size(), number);
    if (std::to_string(number) != line || number < firstEngineer.value() ||
        number > EngineerArchive::capacity) {
        return std::nullopt;
    }
    return EngineerNumber(number);
}

/// The engineers' file comes first, and only there. Each archive after it is one of the folder, as
/// FilesOfDeletion names it: nothing that leads elsewhere.
std::optional<Text> FileNameIn(BytesView line, bool first) {
    if (first) return line == ToUtf8(engineerFileName) ? std::optional(Text(engineerFileName)) : std::nullopt;
    Text name = FromUtf8(line);
    if (ToUtf8(name) != line || name.find(u'\0') != Text::npos ||
        !Capitals(name).starts_with(archiveFileNamePrefix) ||
        !IsArchiveName(TextView(name).substr(archiveFileNamePrefix.size()))) {
        return std::nullopt;
    }
    return name;
}

/// The lines of a record. One that lacks its end is none.
class Lines {
public:
    explicit Lines(BytesView text) : rest_(text) {}

    BytesView rest() const { return rest_; }
    std::optional<BytesView> next() {
        const std::size_t end = rest_.find('\n');
        if (end == BytesView::npos) return std::nullopt;
        const BytesView line = rest_.substr(0, end);
        rest_.remove_prefix(end + 1);
        return line;
    }

private:
    BytesView rest_;
};

/// The engineers' file, and the archives that can be renumbered: a folder or a broken link in the listing
/// is no archive, and its renumbering fails anyway.
std::vector<Text> FilesOfDeletion(const Folder& folder, std::span<const Text> archiveNames) {
    std::vector<Text> names = {Text(engineerFileName)};
    for (const Text& name : archiveNames) {
        if (name.find(u'\n') == Text::npos && IsRegularFile(folder.locate(name))) names.push_back(name);
    }
    return names;
}

Bytes RecordLine(std::uint64_t before, std::optional<std::uint64_t> after, TextView fileName) {
    Bytes line = Hexadecimal(before) + " ";
    if (after) line += Hexadecimal(*after) + " ";
    return line + ToUtf8(fileName) + "\n";
}

StudyArchive ArchiveOfFile(const Folder& folder, TextView fileName) {
    return {folder, fileName.substr(archiveFileNamePrefix.size())};
}

}  // namespace

std::optional<EngineerDeletion> EngineerDeletion::unfinished(const Folder& folder) {
    const Path path = folder.locate(engineerDeletionFileName);
    if (!FileExists(path)) return std::nullopt;
    const InputFile file(path);
    // The lock of its first writing leaves it empty when a kill comes before it is in place: nothing had
    // begun.
    if (file.size() == 0) {
        EngineerDeletion(folder, {}, {}).discard();
        return std::nullopt;
    }
    if (file.size() > longestRecord) return EngineerDeletion(folder);
    return read(folder, file.readAll()).value_or(EngineerDeletion(folder));
}

std::optional<EngineerDeletion> EngineerDeletion::read(const Folder& folder, BytesView record) {
    Lines lines(record);
    auto line = lines.next();
    const bool earlierVersion = line && !line->starts_with(checkMark);
    if (line && !earlierVersion) {
        Fingerprint check;
        check.add(lines.rest());
        if (FingerprintIn(line->substr(checkMark.size())) != check.value()) return std::nullopt;
        line = lines.next();
    }
    const auto deleted = line ? EngineerIn(*line) : std::nullopt;
    if (!deleted) return std::nullopt;

    std::vector<Entry> entries;
    std::set<Text> names;
    while (!lines.rest().empty()) {
        line = lines.next();
        const auto before = line ? TakeFingerprint(*line) : std::nullopt;
        if (!before) return std::nullopt;
        const bool first = entries.empty();
        const auto after = (earlierVersion || first) ? std::nullopt : TakeFingerprint(*line);
        if (!earlierVersion && !first && !after) return std::nullopt;
        const auto name = FileNameIn(*line, first);
        if (!name || !names.insert(*name).second) return std::nullopt;
        entries.push_back({*name, *before, after});
    }
    if (entries.empty()) return std::nullopt;
    return EngineerDeletion(folder, *deleted, std::move(entries));
}

std::optional<std::uintmax_t> EngineerDeletion::roomLacking(const Folder& folder,
                                                            std::span<const Text> archiveNames) {
    const std::vector<Text> names = FilesOfDeletion(folder, archiveNames);
    std::size_t recordSize =
        checkMark.size() + fingerprintDigits + 2 + std::to_string(EngineerArchive::capacity).size();
    for (const Text& name : names) recordSize += RecordLine(0, 0, name).size();

    std::uintmax_t needed = 0;
    bool lacking = false;
    for (const Text& name : names) {
        const Path path = folder.locate(name);
        const DiskRoom room = RoomOnDiskOf(FileExists(path) ? path : folder.path());
        const std::uintmax_t neededHere = room.taken(FileSize(path).value_or(0)) + room.taken(recordSize);
        needed = std::max(needed, neededHere);
        lacking = lacking || room.free < neededHere;
    }
    if (!lacking) return std::nullopt;
    return needed;
}

EngineerDeletion EngineerDeletion::begin(const Folder& folder, EngineerArchive& engineers,
                                         EngineerNumber deleted, std::span<const Text> archiveNames) {
    std::vector<Entry> entries;
    for (const Text& name : FilesOfDeletion(folder, archiveNames)) {
        Entry entry{name, FingerprintOf(folder.locate(name)), std::nullopt};
        if (name != engineerFileName)
            entry.after = RenumberedFingerprintOf(ArchiveOfFile(folder, name), deleted);
        entries.push_back(std::move(entry));
    }
    EngineerDeletion deletion(folder, deleted, std::move(entries));
    deletion.write();
    try {
        engineers.remove(deleted);
    } catch (const FileError&) {
        deletion.discard();
        throw;
    }
    return deletion;
}

EngineerDeletion::State EngineerDeletion::stateOf(const Entry& entry) const {
    const Path path = folder_.locate(entry.fileName);
    // Nothing is left to renumber in an archive that has gone.
    if (!IsRegularFile(path)) return State::Done;
    const std::uint64_t now = FingerprintOf(path);
    if (now == entry.before) return State::ToFollow;
    // The engineers' file changes before the user can change it otherwise. The earlier version of the
    // record knew no other change of an archive than its renumbering.
    if (!entry.after || now == *entry.after) return State::Done;
    // No study there names the deleted engineer or one after him.
    if (RenumberedFingerprintOf(archiveOf(entry), deleted_) == now) return State::Done;
    return State::ChangedOtherwise;
}

EngineerDeletion::Finished EngineerDeletion::finish() const {
    Finished finished;
    for (const Entry& entry : entries_) {
        const State state = stateOf(entry);
        if (state == State::ChangedOtherwise) finished.changedOtherwise.push_back(entry.fileName);
        if (state != State::ToFollow) continue;
        if (entry.fileName == engineerFileName) {
            EngineerArchive engineers(folder_);
            if (engineers.exists(deleted_)) engineers.remove(deleted_);
        } else {
            archiveOf(entry).renumberEngineers(deleted_);
            finished.renumbered.push_back(entry.fileName);
        }
    }
    remove();
    return finished;
}

std::vector<Text> EngineerDeletion::end(std::span<const StudyArchive> failed) const {
    std::vector<Entry> left;
    std::vector<Text> leftBehind;
    for (const Entry& entry : entries_) {
        if (entry.fileName == engineerFileName) {
            // Done, and skipped by the next start; a record without it would be taken for a damaged one.
            left.push_back(entry);
        } else if (archiveOf(entry).isAmong(failed) && stateOf(entry) == State::ToFollow) {
            left.push_back(entry);
            leftBehind.push_back(entry.fileName);
        }
    }
    // The archives that the user did not name stay as they are, then as now.
    if (leftBehind.empty()) {
        remove();
    } else {
        EngineerDeletion(folder_, deleted_, std::move(left)).write();
    }
    return leftBehind;
}

void EngineerDeletion::renumberIfLeftBehind(const StudyArchive& archive) const {
    // What a damaged record would have had renumbered is unknown; the next start says so.
    for (const Entry& entry : entries_) {
        if (entry.fileName == engineerFileName || !archiveOf(entry).isSameFileAs(archive)) continue;
        if (stateOf(entry) == State::ToFollow) archive.renumberEngineers(deleted_);
        return;
    }
}

StudyArchive EngineerDeletion::archiveOf(const Entry& entry) const {
    return ArchiveOfFile(folder_, entry.fileName);
}

void EngineerDeletion::write() const {
    Bytes lines = std::to_string(deleted_.value()) + "\n";
    for (const Entry& entry : entries_) lines += RecordLine(entry.before, entry.after, entry.fileName);
    Fingerprint check;
    check.add(lines);
    ReplaceFile(folder_.locate(engineerDeletionFileName),
                Bytes(checkMark) + Hexadecimal(check.value()) + "\n" + lines, Durability::OnDisk);
}

void EngineerDeletion::remove() const {
    RemoveFile(folder_.locate(engineerDeletionFileName));
}

void EngineerDeletion::discard() const noexcept {
    try {
        remove();
    } catch (const FileError&) {
        // The next start deletes the engineer after all, and the files agree again.
    }
}

}  // namespace zu
