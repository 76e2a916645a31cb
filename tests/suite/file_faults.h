#pragma once

#include <functional>

namespace zu {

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
