#include "core/lib/files/engineer_deletion.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "platform/file.h"
#include "platform/unicode.h"

namespace zu {
namespace {

constexpr std::size_t archivePrefixLength = 4;  // "ARX-"
constexpr std::size_t fingerprintDigits = 16;
constexpr std::size_t readBlockSize = 1024 * 1024;

/// FNV-1a over the whole content.
std::uint64_t FingerprintOf(const Path& path) {
    const InputFile file(path);
    std::uint64_t fingerprint = 14695981039346656037u;
    for (std::size_t offset = 0; offset < file.size(); offset += readBlockSize) {
        for (const char byte : file.read(offset, readBlockSize)) {
            fingerprint = (fingerprint ^ static_cast<unsigned char>(byte)) * 1099511628211u;
        }
    }
    return fingerprint;
}

/// The engineers' file, and the archives that can be renumbered: a folder or a broken link in the listing
/// is no archive, and its renumbering fails anyway.
std::vector<Text> FilesOfDeletion(const Folder& folder, std::span<const Text> archiveNames) {
    std::vector<Text> names = {Text(engineerFileName)};
    for (const Text& name : archiveNames) {
        if (name.find(u'\n') == Text::npos && IsRegularFile(folder.locate(name))) names.push_back(name);
    }
    return names;
}

Bytes RecordLine(std::uint64_t fingerprint, TextView fileName) {
    Bytes digits(fingerprintDigits, '0');
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), fingerprint, 16).ptr;
    std::rotate(digits.begin(), digits.begin() + (end - digits.data()), digits.end());
    return digits + " " + ToUtf8(fileName) + "\n";
}

}  // namespace

std::optional<EngineerDeletion> EngineerDeletion::unfinished(const Folder& folder) {
    const Path path = folder.locate(engineerDeletionFileName);
    if (!FileExists(path)) return std::nullopt;
    const Bytes content = InputFile(path).readAll();
    BytesView rest = content;
    const auto nextLine = [&] {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const BytesView line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        return line;
    };

    const BytesView numberLine = nextLine();
    int number = 0;
    std::from_chars(numberLine.data(), numberLine.data() + numberLine.size(), number);
    const EngineerNumber deleted(number);
    // A record that names nobody is what a kill leaves while it is first written: nothing had begun.
    if (deleted < firstEngineer) {
        EngineerDeletion(folder, deleted, {}).discard();
        return std::nullopt;
    }
    std::vector<Entry> entries;
    while (!rest.empty()) {
        const BytesView line = nextLine();
        std::uint64_t fingerprint = 0;
        const auto digitsEnd = line.data() + std::min(fingerprintDigits, line.size());
        if (std::from_chars(line.data(), digitsEnd, fingerprint, 16).ptr != digitsEnd ||
            line.size() <= fingerprintDigits + 1) {
            continue;
        }
        entries.push_back({FromUtf8(line.substr(fingerprintDigits + 1)), fingerprint});
    }
    // Only a record cut by hand can lack its engineers' file: there is then nothing that it could finish.
    if (entries.empty() || entries.front().fileName != engineerFileName) {
        entries.clear();
    }
    return EngineerDeletion(folder, deleted, std::move(entries));
}

std::optional<std::uintmax_t> EngineerDeletion::roomLacking(const Folder& folder,
                                                            std::span<const Text> archiveNames) {
    const std::vector<Text> names = FilesOfDeletion(folder, archiveNames);
    std::size_t recordSize = 1 + std::to_string(EngineerArchive::capacity).size();
    for (const Text& name : names) recordSize += RecordLine(0, name).size();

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
        entries.push_back({name, FingerprintOf(folder.locate(name))});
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

bool EngineerDeletion::hasChanged(const Entry& entry) const {
    const Path path = folder_.locate(entry.fileName);
    return !IsRegularFile(path) || FingerprintOf(path) != entry.fingerprint;
}

std::vector<Text> EngineerDeletion::finish() const {
    std::vector<Text> renumbered;
    for (const Entry& entry : entries_) {
        if (hasChanged(entry)) continue;
        if (entry.fileName == engineerFileName) {
            EngineerArchive engineers(folder_);
            if (engineers.exists(deleted_)) engineers.remove(deleted_);
        } else {
            archiveOf(entry).renumberEngineers(deleted_);
            renumbered.push_back(entry.fileName);
        }
    }
    remove();
    return renumbered;
}

std::vector<Text> EngineerDeletion::end(std::span<const StudyArchive> failed) const {
    std::vector<Entry> left;
    std::vector<Text> leftBehind;
    for (const Entry& entry : entries_) {
        if (entry.fileName == engineerFileName) {
            // Done, and skipped by the next start; a record without it would be taken for a damaged one.
            left.push_back(entry);
        } else if (archiveOf(entry).isAmong(failed) && !hasChanged(entry)) {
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

StudyArchive EngineerDeletion::archiveOf(const Entry& entry) const {
    return {folder_, TextView(entry.fileName).substr(archivePrefixLength)};
}

void EngineerDeletion::write() const {
    Bytes record = std::to_string(deleted_.value()) + "\n";
    for (const Entry& entry : entries_) record += RecordLine(entry.fingerprint, entry.fileName);
    ReplaceFile(folder_.locate(engineerDeletionFileName), record, Durability::OnDisk);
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
