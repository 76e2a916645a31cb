#pragma once

#include <sys/types.h>

#include <string_view>

#include "platform/file.h"

namespace zu {

/// The built ZU-INTRO on a bare terminal of 80 × 25, with no emulator whose time would count too.
class RunningSuite {
public:
    explicit RunningSuite(const Path& folder);
    RunningSuite(const RunningSuite&) = delete;
    RunningSuite& operator=(const RunningSuite&) = delete;
    ~RunningSuite();

    void type(std::string_view keys) const;
    /// Returns once the suite has sent this text to its terminal. Throws when it ends or falls silent first.
    void await(std::string_view text) const;

    double peakMegabytes() const;

private:
    int terminal_ = -1;
    pid_t process_ = -1;
};

}  // namespace zu
