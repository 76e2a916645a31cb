#include "platform/file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <tuple>

namespace zu {
namespace {

constexpr std::size_t copyBlockSize = 256 * 1024;

struct stat StatusOf(const Descriptor& file) {
    struct stat status {};
    file.check(::fstat(file.number(), &status));
    return status;
}

/// What the path leads to, through any links; nothing when that is missing.
std::optional<struct stat> StatusOf(const Path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0) return status;
    if (errno == ENOENT) return std::nullopt;
    throw FileError(path, errno);
}

void ExpectRegular(const Path& path, mode_t mode) {
    if (!S_ISREG(mode)) throw FileError(path, S_ISDIR(mode) ? EISDIR : ESPIPE);
}

/// Opening does not block, so a pipe in the place of a data file is an error and not a hang.
Descriptor OpenRegular(const Path& path, int flags) {
    Descriptor file(path, flags | O_NONBLOCK);
    ExpectRegular(path, StatusOf(file).st_mode);
    return file;
}

/// The update that held the lock may have put a new file in the place of the one we opened.
Descriptor OpenLocked(const Path& path, int flags = O_RDWR | O_CREAT) {
    for (;;) {
        Descriptor file = OpenRegular(path, flags);
        file.check(::flock(file.number(), LOCK_EX));
        const auto named = StatusOf(path);
        if (named && named->st_ino == StatusOf(file).st_ino) return file;
    }
}

/// The draft of a missing file, locked in its place. One that could not be locked is nobody's, and goes.
Descriptor LockDraft(const Path& draft) {
    for (;;) {
        Descriptor file = OpenRegular(draft, O_RDWR | O_CREAT);
        try {
            file.check(::flock(file.number(), LOCK_EX));
            const auto named = StatusOf(draft);
            if (named && named->st_ino == StatusOf(file).st_ino) return file;
        } catch (const FileError&) {
            ::unlink(draft.c_str());
            throw;
        }
    }
}

Path FollowLinks(const Path& path) {
    std::error_code error;
    Path target = std::filesystem::canonical(path, error);
    if (error) throw FileError(path, error.value());
    return target;
}

constexpr std::string_view draftPrefix = ".";
constexpr std::string_view draftSuffix = ".new";

Path DraftOf(const Path& target) {
    return target.parent_path() /
           (std::string(draftPrefix) + target.filename().string() + std::string(draftSuffix));
}

/// Errors on the draft are reported under the name that the user knows.
template <typename Action>
void OnBehalfOf(const Path& path, Action action) {
    try {
        action();
    } catch (const FileError& error) {
        throw FileError(path, error.code().value());
    }
}

}  // namespace

InputFile::InputFile(const Path& path) : InputFile(OpenRegular(path, O_RDONLY)) {}

InputFile::InputFile(Descriptor descriptor)
    : descriptor_(std::move(descriptor)), size_(static_cast<std::size_t>(StatusOf(descriptor_).st_size)) {}

InputFile InputFile::openOrCreate(const Path& path) {
    return InputFile(OpenRegular(path, FileExists(path) ? O_RDONLY : O_RDONLY | O_CREAT));
}

Bytes InputFile::read(std::size_t offset, std::size_t count) const {
    Bytes bytes(offset < size_ ? std::min(count, size_ - offset) : 0, '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const auto got = descriptor_.check(::pread(descriptor_.number(), bytes.data() + done,
                                                   bytes.size() - done, static_cast<off_t>(offset + done)));
        if (got == 0) bytes.resize(done);
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

FileUpdate::FileUpdate(const Path& path) : path_(path) {
    lock();
    try {
        OnBehalfOf(path, [&] { beginDraft(); });
    } catch (...) {
        discard();
        throw;
    }
}

FileUpdate::~FileUpdate() {
    if (!committed_) discard();
}

void FileUpdate::lock() {
    for (;;) {
        existed_ = FileExists(path_);
        if (existed_) {
            old_.emplace(InputFile(OpenLocked(path_)));
            target_ = FollowLinks(path_);
            return;
        }
        // A missing file that was made to be locked would be left empty by a kill: its draft is locked
        // instead.
        std::optional<Descriptor> draft;
        OnBehalfOf(path_, [&] {
            target_ =
                FollowLinks(path_.has_parent_path() ? path_.parent_path() : Path(".")) / path_.filename();
            draft.emplace(LockDraft(DraftOf(target_)));
        });
        try {
            if (!FileExists(path_)) {
                draft->check(::ftruncate(draft->number(), 0));  // left by a process that was killed
                old_.emplace(InputFile(std::move(*draft)));
                return;
            }
            // The update that held the draft before us has made the file.
        } catch (...) {
            ::unlink(DraftOf(target_).c_str());
            throw;
        }
        ::unlink(DraftOf(target_).c_str());
    }
}

void FileUpdate::beginDraft() {
    if (!existed_) {
        draft_.emplace(DraftOf(target_), O_WRONLY);  // the one that we hold locked
        return;
    }
    RemoveFile(DraftOf(target_));  // left by a process that was killed
    draft_.emplace(DraftOf(target_), O_WRONLY | O_CREAT | O_EXCL);
    // Not every user may give a file away, and not every disk knows owners and permissions.
    const auto status = StatusOf(old_->descriptor_);
    if (::fchown(draft_->number(), status.st_uid, status.st_gid) != 0) {
        std::ignore = ::fchown(draft_->number(), static_cast<uid_t>(-1), status.st_gid);
    }
    if (StatusOf(*draft_).st_mode != status.st_mode) {
        draft_->check(::fchmod(draft_->number(), status.st_mode & ALLPERMS));
    }
}

void FileUpdate::installDraft(Durability durability) {
    if (durability == Durability::OnDisk) draft_->sync();
    draft_->close();
    draft_->check(std::rename(draft_->path().c_str(), target_.c_str()));
}

void FileUpdate::discard() noexcept {
    if (draft_ || (old_ && !existed_)) ::unlink(DraftOf(target_).c_str());
}

void FileUpdate::write(BytesView bytes) {
    OnBehalfOf(path_, [&] { draft_->write(bytes); });
}

void FileUpdate::keep(std::size_t offset, std::size_t count) {
    while (count > 0) {
        const Bytes block = old_->read(offset, std::min(count, copyBlockSize));
        if (block.empty()) return;
        write(block);
        offset += block.size();
        count -= block.size();
    }
}

void FileUpdate::commit(Durability durability) {
    OnBehalfOf(path_, [&] {
        const Descriptor folder(target_.parent_path(), O_RDONLY | O_DIRECTORY);
        installDraft(durability);
        try {
            if (durability == Durability::OnDisk) folder.sync();
        } catch (const FileError&) {
            // Callers take an error to mean that nothing has changed: a deletion or a renumbering that
            // was reported as failed will be asked for again.
            if (!existed_) {
                draft_->check(std::rename(target_.c_str(), DraftOf(target_).c_str()));
                throw;
            }
            beginDraft();
            keep(0);
            installDraft(durability);
            throw;
        }
    });
    committed_ = true;
}

AppendFile::AppendFile(const Path& path) : descriptor_(path, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK) {
    // Opening must not wait for ever on a pipe that nobody reads; writing must wait for a slow printer.
    descriptor_.check(::fcntl(descriptor_.number(), F_SETFL, O_APPEND));
}

DiskRoom RoomOnDiskOf(const Path& path) {
    const Path asked = path.empty() ? Path(".") : path;
    struct statvfs disk {};
    if (::statvfs(asked.c_str(), &disk) != 0) throw FileError(path, errno);
    const std::uintmax_t blockSize =
        std::max<std::uintmax_t>(disk.f_frsize > 0 ? disk.f_frsize : disk.f_bsize, 1);
    return {static_cast<std::uintmax_t>(disk.f_bavail) * blockSize, blockSize};
}

bool FileExists(const Path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) return true;
    if (errno == ENOENT) return false;
    throw FileError(path, errno);
}

bool IsRegularFile(const Path& path) {
    const auto status = StatusOf(path);
    return status && S_ISREG(status->st_mode);
}

std::optional<std::uintmax_t> FileSize(const Path& path) {
    const auto status = StatusOf(path);
    if (!status) return std::nullopt;
    ExpectRegular(path, status->st_mode);
    return static_cast<std::uintmax_t>(status->st_size);
}

bool IsSameFile(const Path& one, const Path& other) {
    const auto first = StatusOf(one);
    const auto second = StatusOf(other);
    return first && second && first->st_dev == second->st_dev && first->st_ino == second->st_ino;
}

void ReplaceFile(const Path& path, BytesView content, Durability durability) {
    FileUpdate update(path);
    update.write(content);
    update.commit(durability);
}

void RemoveFile(const Path& path) {
    if (FileExists(path) && ::unlink(path.c_str()) != 0) throw FileError(path, errno);
}

std::optional<Path> FileOfDraft(const Path& draft) {
    const std::string name = draft.filename().string();
    if (name.size() <= draftPrefix.size() + draftSuffix.size() || !name.starts_with(draftPrefix) ||
        !name.ends_with(draftSuffix)) {
        return std::nullopt;
    }
    return draft.parent_path() /
           name.substr(draftPrefix.size(), name.size() - draftPrefix.size() - draftSuffix.size());
}

void RemoveStaleDraft(const Path& path) {
    if (FileExists(path)) {
        const Descriptor file = OpenLocked(path, O_RDONLY);  // an update in progress finishes first
        OnBehalfOf(path, [&] { RemoveFile(DraftOf(FollowLinks(path))); });
        return;
    }
    // The update of a missing file holds its draft.
    OnBehalfOf(path, [&] {
        const Path draft = DraftOf(path);
        if (!FileExists(draft)) return;
        const Descriptor file = OpenLocked(draft, O_RDONLY);
        if (!FileExists(path)) RemoveFile(draft);
    });
}

}  // namespace zu
