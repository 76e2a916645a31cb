#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/ending_signals.h"

namespace zu {

/// The content of a file, as it is on the disk.
using Bytes = std::string;
using BytesView = std::string_view;

/// A regular file, open for reading.
class InputFile {
public:
    explicit InputFile(const Path& path);
    /// As the constructor, but a missing file is first created empty.
    static InputFile openOrCreate(const Path& path);

    std::size_t size() const { return size_; }
    /// Fewer than `count` bytes where the file ends.
    Bytes read(std::size_t offset, std::size_t count) const;
    Bytes readAll() const { return read(0, size_); }

private:
    friend class FileUpdate;
    explicit InputFile(Descriptor descriptor);

    Descriptor descriptor_;
    std::size_t size_;
};

/// Whether a change must outlive a power cut. A file that the suite can write again need not wait.
enum class Durability { OnDisk, Cached };

/// Changes a file wholly or not at all: the new content is put together in a draft beside it, which
/// takes its place in one step at `commit`. The file keeps its permissions, a symbolic link stays one,
/// and other updates of the same file wait, so that none undoes another. A missing file stays missing
/// until the commit, also when the process is killed. A signal that ends the suite waits until the update
/// is over.
class FileUpdate {
public:
    /// A missing file counts as empty.
    explicit FileUpdate(const Path& path);
    FileUpdate(const FileUpdate&) = delete;
    FileUpdate& operator=(const FileUpdate&) = delete;
    ~FileUpdate();

    const InputFile& old() const { return *old_; }

    /// Appends to the new content.
    void write(BytesView bytes);
    /// Appends the old content from `offset`: `count` bytes of it, or as many as there are.
    void keep(std::size_t offset, std::size_t count = Bytes::npos);

    /// When this throws, the file has its old content.
    void commit(Durability durability = Durability::OnDisk);

private:
    void lock();
    void beginDraft();
    void installDraft(Durability durability);
    void discard() noexcept;

    const EndingSignalsHeld held_;
    /// As the caller named it, for the errors.
    Path path_;
    bool existed_ = false;
    /// For a missing file, the draft, which is locked in its place.
    std::optional<InputFile> old_;
    Path target_;
    std::optional<Descriptor> draft_;
    bool committed_ = false;
};

/// A file, a device or a pipe that is written at its end. A missing file is created.
class AppendFile {
public:
    explicit AppendFile(const Path& path);

    void write(BytesView bytes) { descriptor_.write(bytes); }
    void close() { descriptor_.close(); }

private:
    Descriptor descriptor_;
};

/// The room on the disk that holds a file or a folder (for a link, the disk of what it leads to).
struct DiskRoom {
    /// What the user may still fill, in bytes.
    std::uintmax_t free;
    std::uintmax_t blockSize;

    /// What a file of `size` bytes takes on this disk: whole blocks.
    std::uintmax_t taken(std::uintmax_t size) const { return (size + blockSize - 1) / blockSize * blockSize; }
};
DiskRoom RoomOnDiskOf(const Path& path);

/// A file that cannot be looked at is an error, and not a missing file.
bool FileExists(const Path& path);
/// Whether the path leads to a regular file, through any links. A missing file, a link that leads nowhere,
/// a folder or a device is none; a path that cannot be looked at is an error.
bool IsRegularFile(const Path& path);
/// The size of the file that the path leads to; nothing when it is missing. A folder or a device in its
/// place is an error, as when it is opened, and so is a path that cannot be looked at.
std::optional<std::uintmax_t> FileSize(const Path& path);
/// Whether two paths lead to one file, also when their names differ in case or one is a link. A missing
/// file is the same as no other; a path that cannot be looked at is an error.
bool IsSameFile(const Path& one, const Path& other);
/// Gives a file a new content, wholly or not at all.
void ReplaceFile(const Path& path, BytesView content, Durability durability);
/// A file that is already gone is no error.
void RemoveFile(const Path& path);
/// Removes the draft that an update of the file left behind when its process was killed, also of a file
/// that is missing.
void RemoveStaleDraft(const Path& path);
/// The file whose draft a file of this name is, when it is one.
std::optional<Path> FileOfDraft(const Path& draft);

}  // namespace zu
