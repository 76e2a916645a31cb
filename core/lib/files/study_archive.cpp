/*
 * Keeps studies as a run of 1920-byte slots, found by number alone; the first slot without the
 * in-use mark ends the run. Lookups go through SlotInUse and walks through Scan. Saving, removing
 * and renumbering build the whole file again in a FileUpdate, from kept and written pieces laid
 * down from front to back, and take effect at the commit. NotingTheRoomNeeded wraps each of these,
 * and the change must set the new size before it writes anything.
 */
#include "core/lib/files/study_archive.h"

#include <algorithm>

#include "platform/unicode.h"

namespace zu {
namespace {

constexpr TextView separators = u"\\/";
constexpr std::size_t scanBlockSize = 64 * StudySlot::size;

// Slot 1 lies at 0 and slot 3 at 3840. The number must be at least 1, since 0 would wrap round to
// a huge offset.
std::size_t OffsetOf(int number) {
    return StudySlot::size * static_cast<std::size_t>(number - 1);
}

std::optional<StudySlot> SlotInUse(const InputFile& file, int number) {
    if (number < 1) return std::nullopt;
    StudySlot slot(file.read(OffsetOf(number), StudySlot::size));
    if (!slot.inUse()) return std::nullopt;
    return slot;
}

/// Visits the slots from `number` up to the first that is not in use, and returns the number of that one.
int Scan(const InputFile& file, int number, const auto& visit) {
    for (;;) {
        const Bytes block = file.read(OffsetOf(number), scanBlockSize);
        for (std::size_t offset = 0; offset < scanBlockSize; offset += StudySlot::size, ++number) {
            // Past the end of a short block the view is empty and reads as a slot of zeros, which
            // is not in use, so the end of the file also ends the scan. Without the min, substr
            // would throw there.
            StudySlot slot(BytesView(block).substr(std::min(offset, block.size())));
            if (!slot.inUse()) return number;
            visit(number, slot);
        }
    }
}

int FirstFreeSlot(const InputFile& file, int from = 1) {
    return Scan(file, from, [](int, const StudySlot&) {});
}

/// How many bytes the file has of this slot: all of them, unless it is cut there.
std::size_t StoredSizeOf(const InputFile& file, int number) {
    // The slot must not begin past the end of the file, or the subtraction wraps and the slot
    // counts as whole.
    return std::min(StudySlot::size, file.size() - OffsetOf(number));
}

/// Keeps the slots from `first` to before `end`. A cut one is filled up, so that the next lies in its place.
void KeepSlots(FileUpdate& update, int first, int end) {
    // With an empty range, slot `end - 1` lies outside it, and its filling must not be written.
    if (first == end) return;
    update.keep(OffsetOf(first), OffsetOf(end) - OffsetOf(first));
    // Only the last slot of a file can be cut, so only `end - 1` is looked at. Cut after 1000
    // bytes it gets 920 more; a whole slot gets none.
    update.write(StudySlot::fillingAfter(StoredSizeOf(update.old(), end - 1)));
}

/// What follows the deletion of an engineer: each slot in use renumbered, and what lies after them kept.
void WriteRenumbered(const InputFile& old, EngineerNumber deleted, const auto& write, const auto& keepFrom) {
    const int end = Scan(old, 1, [&](int number, StudySlot& stored) {
        stored.renumberEngineers(deleted);
        // A cut slot is written back as short as it was, so the file keeps its length.
        write(stored.bytes().substr(0, StoredSizeOf(old, number)));
    });
    keepFrom(OffsetOf(end));
}

/// A change writes the archive anew beside the old one, so it needs room for the whole new file.
template <typename Change>
auto NotingTheRoomNeeded(const Path& path, Change change) {
    std::size_t newSize = 0;
    try {
        return change(newSize);
    } catch (FileError& error) {
        // A size of 0 means that the change failed before it knew its size, and the error goes on
        // without a figure.
        if (error.isForWantOfRoom() && newSize > 0) {
            try {
                error.setRoomNeeded(
                    RoomOnDiskOf(FileExists(path) ? path : path.parent_path()).taken(newSize));
            } catch (const FileError&) {
                error.setRoomNeeded(newSize);
            }
        }
        throw;
    }
}

}  // namespace

StudyArchive::StudyArchive(const Folder& folder, TextView name)
    : path_(folder.locate(Text(archiveFileNamePrefix).append(name))) {}

bool StudyArchive::isSameFileAs(const StudyArchive& other) const {
    return IsSameFile(path_, other.path_);
}

void StudyArchive::open() const {
    InputFile::openOrCreate(path_);
}

int StudyArchive::count() const {
    return FirstFreeSlot(InputFile(path_)) - 1;
}

std::optional<StudySlot> StudyArchive::slot(int number) const {
    return SlotInUse(InputFile(path_), number);
}

void StudyArchive::forEach(const std::function<void(int, const StudySlot&)>& visit) const {
    Scan(InputFile(path_), 1, visit);
}

int StudyArchive::save(const StudyBlock& study, int number) const {
    return NotingTheRoomNeeded(path_, [&](std::size_t& newSize) {
        FileUpdate update(path_);
        // The default 0, like any number not in use, leads to the first free slot, so no gap can
        // arise.
        if (!SlotInUse(update.old(), number)) number = FirstFreeSlot(update.old());
        // Saving study 3 after two whole slots makes 5760 bytes; saving over study 1 leaves the
        // size at 3840.
        newSize = std::max(update.old().size(), OffsetOf(number + 1));
        KeepSlots(update, 1, number);
        update.write(StudySlot(study).bytes());
        update.keep(OffsetOf(number + 1));
        update.commit();
        return number;
    });
}

void StudyArchive::remove(int number) const {
    NotingTheRoomNeeded(path_, [&](std::size_t& newSize) {
        FileUpdate update(path_);
        // Leaving without a commit keeps the archive as it is.
        if (!SlotInUse(update.old(), number)) return;
        newSize = update.old().size();
        const int end = FirstFreeSlot(update.old(), number);
        KeepSlots(update, 1, number);
        KeepSlots(update, number + 1, end);
        // Of three studies, removing the second writes 1, 3 and a blank slot. If the third was cut
        // after 1000 bytes, it is filled up in its new place and only 1000 blanks follow, so the
        // length stays the same.
        update.write(Bytes(StoredSizeOf(update.old(), end - 1), ' '));
        update.keep(OffsetOf(end));
        update.commit();
    });
}

void StudyArchive::renumberEngineers(EngineerNumber deleted) const {
    // An archive without studies is not rewritten.
    if (!slot(1)) return;
    NotingTheRoomNeeded(path_, [&](std::size_t& newSize) {
        FileUpdate update(path_);
        newSize = update.old().size();
        WriteRenumbered(
            update.old(), deleted, [&](BytesView piece) { update.write(piece); },
            [&](std::size_t offset) { update.keep(offset); });
        update.commit();
    });
}

void StudyArchive::readRenumbered(EngineerNumber deleted, const std::function<void(BytesView)>& take) const {
    const InputFile file(path_);
    WriteRenumbered(file, deleted, take, [&](std::size_t offset) {
        for (; offset < file.size(); offset += scanBlockSize) take(file.read(offset, scanBlockSize));
    });
}

bool IsArchiveName(TextView name) {
    return name.find_first_of(separators) == TextView::npos;
}

std::vector<Text> ArchiveFileNames(const Folder& folder) {
    std::vector<Text> names = folder.list(archiveFileNamePrefix);
    folder.refuseTwins(names);
    return names;
}

Folder AreaFolder(const Folder& home, TextView area) {
    Text slashed(area);
    std::ranges::replace(slashed, u'\\', u'/');
    Folder folder = home;
    for (const Path& name : Path(ToUtf8(slashed))) {
        // A leading separator comes as the part "/", which replaces the home path when joined; a
        // trailing one comes as an empty part. A name that exists just as typed goes before a
        // match in another case.
        const Path asTyped = folder.path() / name;
        folder =
            Folder(name.empty() || FileExists(asTyped) ? asTyped : folder.locate(FromUtf8(name.native())));
    }
    return folder;
}

}  // namespace zu
