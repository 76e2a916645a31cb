#pragma once

#include <string_view>
#include <utility>

#include "platform/file_error.h"

namespace zu {

/// An open file of the host and the path that names it in errors. Every failure is a FileError.
class Descriptor {
public:
    /// `flags` are those of open(2).
    Descriptor(Path path, int flags);
    Descriptor(Descriptor&& other) noexcept
        : path_(std::move(other.path_)), number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor();

    int number() const { return number_; }
    const Path& path() const { return path_; }

    void write(std::string_view bytes) const;
    /// Returns once the content is on the disk.
    void sync() const;
    /// Closing can report a write that failed late, so a file that was written is closed by hand.
    void close();

    /// Throws the error in `errno` when a system call on this file has returned -1.
    template <typename Result>
    Result check(Result result) const {
        if (result < 0) fail();
        return result;
    }

private:
    [[noreturn]] void fail() const;

    Path path_;
    int number_;
};

}  // namespace zu
