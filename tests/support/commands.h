#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// For the tests that drive real programs. Whatever a test starts ends with it: nothing may outlive the test,
// or keep the run waiting for it.

namespace zu {

/// A time that even a busy machine does not need.
inline constexpr std::chrono::seconds patience{60};
/// Enough for a process that has been asked to end, even on a busy machine and under the sanitizers.
inline constexpr std::chrono::seconds endingTime{5};

struct CommandResult {
    std::string output;
    bool succeeded = false;
};

/// Runs a command to its end, in a UTF-8 locale and in a process group of its own, which ends with it. One
/// that has not ended in time fails the test, and is killed with its group.
CommandResult RunCommand(const std::vector<std::string>& words, std::chrono::milliseconds time = patience);

/// Polls until the condition holds, and tells whether it did in time.
bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds time = patience);

/// A process, told from a later one of the same number by the time of its start.
struct Process {
    pid_t id = 0;
    unsigned long long start = 0;
};

/// The process and every process that descends from it, as they are now; none when it does not exist.
std::vector<Process> ProcessTree(pid_t root);

/// Whether the process has ended, also when its parent has not yet collected its status.
bool HasEnded(pid_t process);

/// To the process group of each, or to the process alone when its group is the test's own.
void SignalGroups(const std::vector<Process>& processes, int signal);

/// Waits until the processes have ended. Those that have not ended in time fail the test at once, and are
/// killed with their whole process groups.
void ExpectEnded(const std::vector<Process>& processes, std::chrono::milliseconds time = endingTime);

}  // namespace zu
