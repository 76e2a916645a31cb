#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

namespace zu {

using Path = std::filesystem::path;

/// A file, a folder or the printer has refused an operation.
class FileError : public std::system_error {
public:
    FileError(Path path, int errorNumber);

    const Path& path() const { return path_; }

    /// The cause in Greek, for the user.
    virtual std::u16string reason() const;

    /// The disk, or the user's share of it, is full.
    bool isForWantOfRoom() const;
    /// What the operation would have needed on the disk, in bytes, where the code that failed knows it.
    std::optional<std::uintmax_t> roomNeeded() const { return roomNeeded_; }
    void setRoomNeeded(std::uintmax_t bytes) { roomNeeded_ = bytes; }

private:
    Path path_;
    std::optional<std::uintmax_t> roomNeeded_;
};

/// Beside the file lies another whose name differs only in case. Which of the two is meant cannot be known,
/// so neither is read or written.
class AmbiguousFileName : public FileError {
public:
    AmbiguousFileName(Path path, Path twin);

    const Path& twin() const { return twin_; }

    std::u16string reason() const override;

private:
    Path twin_;
};

}  // namespace zu
