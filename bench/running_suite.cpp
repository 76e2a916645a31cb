/*
 * Runs the built program as a child process on a pseudo-terminal, so that a benchmark can type
 * keys to it, wait for text in its output and read its peak memory. The constructor forks the
 * child and the destructor kills and reaps it; the calls between share the terminal's descriptor
 * and the process id.
 */
#include "bench/running_suite.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "tests/support/scratch_folder.h"

namespace zu {

RunningSuite::RunningSuite(const Path& folder) {
    const winsize size = {.ws_row = 25, .ws_col = 80};
    process_ = ::forkpty(&terminal_, nullptr, nullptr, &size);
    if (process_ < 0) throw std::runtime_error("cannot open a terminal");
    // The parent leaves here. What follows runs in the child alone, which must end in execl or
    // _exit and never return into the benchmark's code.
    if (process_ > 0) return;
    ::setenv("TERM", "xterm", 1);
    if (::chdir(folder.c_str()) == 0) ::execl(ZU_INTRO, ZU_INTRO, nullptr);
    ::_exit(EXIT_FAILURE);
}

RunningSuite::~RunningSuite() {
    ::kill(process_, SIGKILL);
    ::waitpid(process_, nullptr, 0);
    ::close(terminal_);
}

void RunningSuite::type(std::string_view keys) const {
    if (::write(terminal_, keys.data(), keys.size()) != std::ssize(keys)) {
        throw std::runtime_error("the terminal takes no keys");
    }
}

void RunningSuite::await(std::string_view text) const {
    constexpr int patienceInMilliseconds = 5000;
    // Starts empty on each call, and what arrived in the same read behind the awaited text is
    // dropped with it, so a later call cannot find it.
    std::string received;
    while (received.find(text) == received.npos) {
        std::array<char, 4096> bytes{};
        pollfd output = {.fd = terminal_, .events = POLLIN};
        // The patience is for each silence, not for the whole wait: output that keeps coming
        // starts the 5 seconds anew.
        const bool ready = ::poll(&output, 1, patienceInMilliseconds) == 1;
        const auto count = ready ? ::read(terminal_, bytes.data(), bytes.size()) : 0;
        if (count <= 0) throw std::runtime_error("the suite never showed " + std::string(text));
        received.append(bytes.begin(), bytes.begin() + count);
    }
}

double RunningSuite::peakMegabytes() const {
    constexpr std::string_view peakInKilobytes = "VmHWM:";
    // The child must still be running, since its status holds no memory figures once it has ended.
    const Bytes status = ContentOf("/proc/" + std::to_string(process_) + "/status");
    return std::stod(status.substr(status.find(peakInKilobytes) + peakInKilobytes.size())) / 1024;
}

}  // namespace zu
