#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/descriptor.h"

namespace zu {

/// A folder whose file names match without regard to case. The empty path is the current directory.
class Folder {
public:
    explicit Folder(Path path = {}) : path_(std::move(path)) {}

    const Path& path() const { return path_; }

    /// The path of the entry of that name in whatever case; for a new one, of the name in capitals.
    Path locate(std::u16string_view name) const;
    /// The names of the entries that begin with `prefix`, in order.
    std::vector<std::u16string> list(std::u16string_view prefix) const;

private:
    Path path_;
};

/// Keeps a second suite out of a folder. It leaves no file, and dies with its process.
class FolderLock {
public:
    /// Nothing when another process holds the lock.
    static std::optional<FolderLock> acquire(const Folder& folder);

private:
    explicit FolderLock(Descriptor folder) : folder_(std::move(folder)) {}

    Descriptor folder_;
};

}  // namespace zu
