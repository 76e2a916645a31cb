/*
 * Makes a folder of its own under the system's temporary folder, reads, writes and lists files in
 * it by name, and removes it with its content at the end.
 */
#include "tests/support/scratch_folder.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zu {

ScratchFolder::ScratchFolder() {
    // mkdtemp replaces the six X in place, so pattern then holds the real path.
    std::string pattern = std::filesystem::temp_directory_path() / "zu-test-XXXXXX";
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool ScratchFolder::has(const std::string& name) const {
    return std::filesystem::exists(path_ / name);
}

std::vector<std::string> ScratchFolder::names() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
        found.push_back(entry.path().filename());
    }
    // The order of a directory is unspecified; sorting makes the lists comparable.
    std::ranges::sort(found);
    return found;
}

Bytes ScratchFolder::read(const std::string& name) const {
    return ContentOf(path_ / name);
}

void ScratchFolder::write(const std::string& name, BytesView content) const {
    std::ofstream(path_ / name, std::ios::binary) << content;
}

Bytes ContentOf(const Path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace zu
