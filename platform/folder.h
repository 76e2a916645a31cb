#pragma once

#include <optional>
#include <span>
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

    /// The path of the entry of that name in whatever case; for a new one, of the name in capitals. Throws
    /// AmbiguousFileName where two entries have that name in different cases.
    Path locate(std::u16string_view name) const;
    /// The names of the entries that begin with `prefix`, in order: names that differ only in case stand
    /// side by side.
    std::vector<std::u16string> list(std::u16string_view prefix) const;
    /// Throws AmbiguousFileName for the first two of these names, in the order of `list`, that differ only in
    /// case.
    void refuseTwins(std::span<const std::u16string> names) const;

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
