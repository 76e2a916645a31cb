/*
 * Matches directory entries without regard to case by comparing their capitals, and locks a
 * directory against a second process. Looking up one name narrows a prefix listing and refuses it
 * if two entries remain that differ only in case.
 */
#include "platform/folder.h"

#include <fcntl.h>
#include <sys/file.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/file.h"
#include "platform/unicode.h"

namespace zu {
namespace {

Path HostPath(const Folder& folder) {
    return folder.path().empty() ? "." : folder.path();
}

}  // namespace

Path Folder::locate(std::u16string_view name) const {
    std::vector<std::u16string> entries = list(name);
    // The listing matches prefixes: for "abc" it may hold "ABC" and "Abcd", and equal length
    // leaves "ABC".
    std::erase_if(entries, [&](const auto& entry) { return entry.size() != name.size(); });
    refuseTwins(entries);
    return path_ / ToUtf8(entries.empty() ? Capitals(name) : entries.front());
}

std::vector<std::u16string> Folder::list(std::u16string_view prefix) const {
    const std::u16string capitals = Capitals(prefix);
    std::vector<std::u16string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(HostPath(*this), error), end; !error && entry != end;
         entry.increment(error)) {
        std::u16string name = FromUtf8(entry->path().filename().native());
        if (Capitals(name).starts_with(capitals)) names.push_back(std::move(name));
    }
    // A failed step also ends the loop, so the error is tested here lest a partial listing pass
    // for a whole one.
    if (error) throw FileError(HostPath(*this), error.value());
    // Capitals come first in the key, so "B" and "b" become neighbours, as the adjacent search in
    // refuseTwins needs; the name itself settles ties.
    std::ranges::sort(names, {}, [](const auto& name) { return std::pair(Capitals(name), name); });
    return names;
}

void Folder::refuseTwins(std::span<const std::u16string> names) const {
    const auto twins = std::ranges::adjacent_find(names, {}, Capitals);
    if (twins != names.end()) throw AmbiguousFileName(path_ / ToUtf8(*twins), path_ / ToUtf8(*(twins + 1)));
}

std::optional<FolderLock> FolderLock::acquire(const Folder& folder) {
    Descriptor descriptor(HostPath(folder), O_RDONLY | O_DIRECTORY);
    // LOCK_NB makes a held lock an immediate answer and not a wait.
    const int result = ::flock(descriptor.number(), LOCK_EX | LOCK_NB);
    if (result != 0 && errno == EWOULDBLOCK) return std::nullopt;
    descriptor.check(result);
    return FolderLock(std::move(descriptor));
}

}  // namespace zu
