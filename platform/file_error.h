#pragma once

#include <filesystem>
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
    std::u16string reason() const;

private:
    Path path_;
};

}  // namespace zu
