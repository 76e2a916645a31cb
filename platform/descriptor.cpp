/*
 * Wraps one open file number and turns failed system calls into exceptions, except in the
 * destructor; -1 marks a number moved away or closed.
 */
#include "platform/descriptor.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zu {

Descriptor::Descriptor(Path path, int flags)
    : path_(std::move(path)), number_(check(::open(path_.c_str(), flags | O_CLOEXEC | O_NOCTTY, 0666))) {}

Descriptor::~Descriptor() {
    if (number_ >= 0) ::close(number_);
}

void Descriptor::write(std::string_view bytes) const {
    while (!bytes.empty()) {
        const auto written = ::write(number_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A short write leaves the rest for the next round: 10 of 30 bytes written leaves 20.
        bytes.remove_prefix(static_cast<std::size_t>(check(written)));
    }
}

void Descriptor::sync() const {
    const int result = ::fsync(number_);
    const bool nothingToSync = result != 0 && errno == EINVAL;  // the folders of some file systems
    if (!nothingToSync) check(result);
}

void Descriptor::close() {
    // The number is cleared first, so after a failure the destructor does not close it again.
    check(::close(std::exchange(number_, -1)));
}

void Descriptor::fail() const {
    const int errorNumber = errno;
    throw FileError(path_, errorNumber);
}

}  // namespace zu
