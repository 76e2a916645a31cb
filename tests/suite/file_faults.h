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

}  // namespace zu
