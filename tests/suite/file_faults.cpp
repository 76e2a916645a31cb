#include "file_faults.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zu {

FileFault::FileFault(int operation, std::function<void()> beforeFailing)
    : operationsLeft_(operation), beforeFailing_(std::move(beforeFailing)) {
    active_ = this;
}

FileFault::~FileFault() {
    active_ = nullptr;
}

bool FileFault::strikes() {
    if (!active_ || --active_->operationsLeft_ != 0) return false;
    active_->beforeFailing_();
    errno = ENOSPC;
    return true;
}

void FileCallLog::note(const char* name, int file) {
    const auto named = openFiles_.find(file);
    calls_.push_back({name, named == openFiles_.end() ? Path() : named->second});
}

void FileCallLog::note(const char* name, const char* path, const char* to) {
    calls_.push_back({name, path, to ? Path(to) : Path()});
}

bool SmallDisk::take(unsigned long count) {
    if (count > room_) return false;
    room_ -= count;
    return true;
}

namespace {

/// Every wrapped operation passes here before it is made: it is written down, and it may be the one to fail.
template <typename... Where>
bool Fails(const char* name, Where... where) {
    if (FileCallLog* log = FileCallLog::active()) log->note(name, where...);
    return FileFault::strikes();
}

}  // namespace
}  // namespace zu

// The linker's --wrap gives these names: __wrap_ is ours, __real_ the library's.
// NOLINTBEGIN(bugprone-reserved-identifier)
// No header declares them, since only the linker calls them.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-declarations"

// `where` is what the log notes of the call: its path or its descriptor, in parentheses.
#define ZU_ARGUMENTS(...) __VA_ARGS__
#define ZU_WRAP(Result, name, parameters, arguments, where)                         \
    extern "C" Result __real_##name parameters;                                     \
    extern "C" Result __wrap_##name parameters {                                    \
        return zu::Fails(#name, ZU_ARGUMENTS where) ? -1 : __real_##name arguments; \
    }

ZU_WRAP(ssize_t, pread, (int file, void* bytes, size_t count, off_t offset), (file, bytes, count, offset),
        (file))
ZU_WRAP(int, flock, (int file, int operation), (file, operation), (file))
ZU_WRAP(int, fsync, (int file), (file), (file))
ZU_WRAP(int, rename, (const char* from, const char* to), (from, to), (from, to))
ZU_WRAP(int, unlink, (const char* path), (path), (path))
ZU_WRAP(int, stat, (const char* path, struct stat* status), (path, status), (path))

/// The log names the later calls on a descriptor after the path that it was opened under.
extern "C" int __real_open(const char* path, int flags, mode_t mode);
extern "C" int __wrap_open(const char* path, int flags, mode_t mode) {
    if (zu::Fails("open", path)) return -1;
    const int file = __real_open(path, flags, mode);
    if (zu::FileCallLog* log = zu::FileCallLog::active(); log && file >= 0) log->opened(file, path);
    return file;
}

/// A long write is taken in halves, so that the disk can also fill in the middle of it.
extern "C" ssize_t __real_write(int file, const void* bytes, size_t count);
extern "C" ssize_t __wrap_write(int file, const void* bytes, size_t count) {
    if (zu::Fails("write", file)) return -1;
    const size_t taken = count > 1000 ? count / 2 : count;
    if (zu::SmallDisk::active() && !zu::SmallDisk::active()->take(taken)) {
        errno = ENOSPC;
        return -1;
    }
    return __real_write(file, bytes, taken);
}

extern "C" int __real_statvfs(const char* path, struct statvfs* disk);
extern "C" int __wrap_statvfs(const char* path, struct statvfs* disk) {
    const int result = __real_statvfs(path, disk);
    if (result == 0 && zu::SmallDisk::active()) {
        disk->f_frsize = disk->f_bsize = zu::SmallDisk::blockSize;
        disk->f_bavail = disk->f_bfree = zu::SmallDisk::active()->room() / zu::SmallDisk::blockSize;
    }
    return result;
}

/// Only a file that has been written can fail to close.
extern "C" int __real_close(int file);
extern "C" int __wrap_close(int file) {
    const bool written = (::fcntl(file, F_GETFL) & O_ACCMODE) == O_WRONLY;
    const int result = __real_close(file);
    const bool fails = written && zu::Fails("close", file);
    if (zu::FileCallLog* log = zu::FileCallLog::active()) log->closed(file);
    return fails ? -1 : result;
}

#pragma GCC diagnostic pop
// NOLINTEND(bugprone-reserved-identifier)
