#pragma once

#include <string>
#include <vector>

#include "platform/file.h"

namespace zu {

/// An empty folder that lasts as long as one test. It uses none of the file code under test.
class ScratchFolder {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const Path& path() const { return path_; }
    Path operator/(const std::string& name) const { return path_ / name; }

    bool has(const std::string& name) const;
    std::vector<std::string> names() const;
    /// Throws when the file is missing.
    Bytes read(const std::string& name) const;
    void write(const std::string& name, BytesView content) const;

private:
    Path path_;
};

Bytes ContentOf(const Path& path);

}  // namespace zu
