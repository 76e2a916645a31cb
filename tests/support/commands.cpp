/*
 * Starts programs, collects their output and sees to it that they end, with Linux's /proc as the
 * source of what is still running. RunCommand passes through Start, ReadToTheEnd, ExpectEnded and
 * SignalGroups under one deadline, and collects the child only after that. A process is known by
 * its number together with its start, so a number that has since gone to another process is
 * neither waited for nor signalled. ProcessTree takes such pairs while the processes live, and
 * ExpectEnded and SignalGroups read the state again whenever they need it.
 */
#include "tests/support/commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <thread>

namespace zu {
namespace {

using Clock = std::chrono::steady_clock;

/// What the tests need of /proc/PID/stat.
struct Status {
    char state = 0;
    pid_t parent = 0;
    pid_t group = 0;
    unsigned long long start = 0;
};

std::optional<Status> StatusOf(pid_t id) {
    std::string line;
    if (!std::getline(std::ifstream("/proc/" + std::to_string(id) + "/stat"), line)) return std::nullopt;
    // The name of the program, in parentheses, may hold blanks and parentheses of its own.
    std::istringstream fields(line.substr(line.rfind(')') + 1));
    Status status;
    fields >> status.state >> status.parent >> status.group;
    std::string skipped;
    // State, parent and group are fields 3 to 5 of the line. Skipping fields 6 to 21 leaves the
    // stream at field 22, the start.
    for (int field = 6; field < 22; ++field) fields >> skipped;
    fields >> status.start;
    if (!fields) return std::nullopt;
    return status;
}

/// The same process, still running.
bool IsRunning(const Process& process) {
    // A process that has exited but is not yet collected has state Z and counts as ended, so
    // RunCommand can wait for its child here before it calls waitpid.
    const auto status = StatusOf(process.id);
    return status && status->start == process.start && status->state != 'Z' && status->state != 'X';
}

std::vector<pid_t> EveryProcessId() {
    std::vector<pid_t> ids;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ignored)) {
        const std::string name = entry.path().filename();
        if (std::ranges::all_of(name, [](unsigned char character) { return std::isdigit(character); })) {
            ids.push_back(std::stoi(name));
        }
    }
    return ids;
}

std::string CommandLineOf(pid_t id) {
    std::string line;
    std::getline(std::ifstream("/proc/" + std::to_string(id) + "/cmdline"), line);
    std::ranges::replace(line, '\0', ' ');
    while (line.ends_with(' ')) line.pop_back();
    return line;
}

int MillisecondsUntil(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // A deadline that has passed gives 0, because poll would take a negative time as no limit at
    // all.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

/// Pointers to the words, ended by a null pointer, as exec takes them.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Starts the command in a process group of its own, with its output into the pipe. Returns 0 or the number
/// of the error.
int Start(std::vector<std::string> words, int output, pid_t& command) {
    // The child gets this LC_ALL alone: an inherited one is left out of the copy.
    std::vector<std::string> environment = {"LC_ALL=C.UTF-8"};
    for (char** variable = environ; *variable; ++variable) {
        if (!std::string_view(*variable).starts_with("LC_ALL=")) environment.emplace_back(*variable);
    }
    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_adddup2(&files, output, STDOUT_FILENO);
    // The attributes name no group, so the child's group takes the child's own number, and one
    // signal to it reaches whatever stayed in that group.
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    const int error = ::posix_spawnp(&command, words.front().c_str(), &files, &attributes,
                                     Pointers(words).data(), Pointers(environment).data());
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&files);
    return error;
}

/// Until the end of the output, or the deadline.
std::string ReadToTheEnd(int input, Clock::time_point deadline) {
    std::string read;
    pollfd ready = {.fd = input, .events = POLLIN, .revents = 0};
    std::array<char, 4096> bytes{};
    for (;;) {
        // The time left is worked out anew in each round, so steady output cannot put off the
        // deadline. On a timeout, what has come so far is returned.
        const int events = ::poll(&ready, 1, MillisecondsUntil(deadline));
        if (events < 0 && errno == EINTR) continue;
        if (events <= 0) return read;
        const auto count = ::read(input, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return read;
        read.append(bytes.data(), static_cast<std::size_t>(count));
    }
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& words, std::chrono::milliseconds time) {
    const auto deadline = Clock::now() + time;
    std::array<int, 2> pipe{};
    if (::pipe2(pipe.data(), O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    pid_t child = 0;
    // Our copy of the writing end has to be closed after the start, since the pipe has no end of
    // output while a writing end is open.
    const int error = Start(words, pipe[1], child);
    ::close(pipe[1]);
    if (error != 0) {
        ::close(pipe[0]);
        ADD_FAILURE() << "cannot start " << words.front() << ": " << std::strerror(error);
        return {};
    }
    CommandResult result;
    result.output = ReadToTheEnd(pipe[0], deadline);
    ::close(pipe[0]);

    // Until it is collected, it keeps its number, and so its group does.
    const std::vector<Process> command = {{child, StatusOf(child).value_or(Status()).start}};
    // Output may end before the command does, so this waits for whatever time is left: of 60
    // seconds, 50 when the output took 10.
    ExpectEnded(command, std::chrono::milliseconds(MillisecondsUntil(deadline)));
    SignalGroups(command, SIGKILL);  // what it has left behind
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    result.succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

bool Eventually(const std::function<bool()>& condition, std::chrono::milliseconds time) {
    using namespace std::chrono_literals;
    const auto deadline = Clock::now() + time;
    // The condition is tried before the clock, so one that already holds succeeds even with no
    // time to spare.
    while (!condition()) {
        if (Clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

std::vector<Process> ProcessTree(pid_t root) {
    const auto top = root > 0 ? StatusOf(root) : std::nullopt;
    if (!top) return {};
    std::multimap<pid_t, Process> children;
    for (const pid_t id : EveryProcessId()) {
        if (const auto status = StatusOf(id)) children.emplace(status->parent, Process{id, status->start});
    }
    std::vector<Process> tree = {{root, top->start}};
    // The list grows while it is walked, by index because push_back may move its elements. With 11
    // and 12 under 10, and 13 under 11, it becomes 10, 11, 12, 13.
    for (std::size_t parent = 0; parent < tree.size(); ++parent) {
        const auto [first, last] = children.equal_range(tree[parent].id);
        for (auto child = first; child != last; ++child) tree.push_back(child->second);
    }
    return tree;
}

bool HasEnded(pid_t process) {
    const auto status = StatusOf(process);
    return !status || status->state == 'Z' || status->state == 'X';
}

void SignalGroups(const std::vector<Process>& processes, int signal) {
    std::set<pid_t> groups;
    for (const Process& process : processes) {
        const auto status = StatusOf(process.id);
        if (!status || status->start != process.start) continue;
        // A signal to our own group would take the test down too, so there the process is
        // signalled alone.
        if (status->group == ::getpgrp()) {
            ::kill(process.id, signal);
        } else if (status->group > 1) {
            groups.insert(status->group);
        }
    }
    for (const pid_t group : groups) ::killpg(group, signal);
}

void ExpectEnded(const std::vector<Process>& processes, std::chrono::milliseconds time) {
    const auto running = [&] {
        std::vector<Process> left;
        std::ranges::copy_if(processes, std::back_inserter(left), IsRunning);
        return left;
    };
    std::vector<Process> left;
    // Each try stores its result in left, so afterwards it holds those still running at the last
    // look.
    Eventually([&] { return (left = running()).empty(); }, time);
    if (left.empty()) return;
    std::string names;
    for (const Process& process : left) {
        names += "\n  " + std::to_string(process.id) + " " + CommandLineOf(process.id);
    }
    ADD_FAILURE() << "These have not ended in time, and are killed with their process groups:" << names;
    SignalGroups(left, SIGKILL);
    // SIGKILL does not work at once, so this gives them up to endingTime more to disappear.
    Eventually([&] { return running().empty(); }, endingTime);
}

}  // namespace zu
