#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/file_error.h"

namespace zu {

/// One file operation, as the suite asked it of the C library.
struct FileCall {
    /// "open", "write", "fsync", "close", "rename", ...
    std::string name;
    /// The file, as it was named when it was opened for a call that takes a descriptor; empty for one that
    /// was opened before the log began.
    Path path;
    /// The new name, for a rename.
    Path to = {};

    bool operator==(const FileCall&) const = default;
};

/// While it lives, every file operation of the suite is written down, in the order in which FileFault
/// counts them: operation n of a fault is calls()[n - 1] of a log over the same run.
class FileCallLog {
public:
    FileCallLog() { active_ = this; }
    FileCallLog(const FileCallLog&) = delete;
    FileCallLog& operator=(const FileCallLog&) = delete;
    ~FileCallLog() { active_ = nullptr; }

    const std::vector<FileCall>& calls() const { return calls_; }

    /// What the wrappers tell the log.
    static FileCallLog* active() { return active_; }
    void opened(int file, const char* path) { openFiles_[file] = path; }
    void closed(int file) { openFiles_.erase(file); }
    void note(const char* name, int file);
    void note(const char* name, const char* path, const char* to = nullptr);

private:
    static inline FileCallLog* active_ = nullptr;

    std::vector<FileCall> calls_;
    std::map<int, Path> openFiles_;
};

/// While it lives, one file operation of the suite fails: the first, the second, or whichever is asked for.
/// The linker sends the system calls through here (see tests/CMakeLists.txt).
class FileFault {
public:
    /// `beforeFailing` finds the files as a kill at that moment would leave them.
    FileFault(int operation, std::function<void()> beforeFailing);
    FileFault(const FileFault&) = delete;
    FileFault& operator=(const FileFault&) = delete;
    ~FileFault();

    bool hasStruck() const { return operationsLeft_ <= 0; }

    /// Counts an operation, and says whether it is the one to fail.
    static bool strikes();

private:
    static inline FileFault* active_ = nullptr;

    int operationsLeft_;
    std::function<void()> beforeFailing_;
};

/// While it lives, the disk has only `room` bytes free: the disk says so when asked, and a write that
/// finds it full fails. Removing a file gives no room back.
class SmallDisk {
public:
    static constexpr unsigned long blockSize = 4096;

    explicit SmallDisk(unsigned long room) : room_(room) { active_ = this; }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() { active_ = nullptr; }

    static SmallDisk* active() { return active_; }
    unsigned long room() const { return room_; }
    /// Whether `count` more bytes fit; they are then taken.
    bool take(unsigned long count);

private:
    static inline SmallDisk* active_ = nullptr;

    unsigned long room_;
};

}  // namespace zu
