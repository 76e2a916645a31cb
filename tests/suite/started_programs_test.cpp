/*
 * Checks that neither closing a tmux terminal nor RunCommand leaves processes behind. Shell
 * commands start a pair of long sleeps and write both process numbers, to a file or to their
 * output; the tests read them back and wait until both have ended. Where the pair ignores the
 * hang-up, a test failure must be reported too.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "tests/support/commands.h"
#include "tests/support/tmux_terminal.h"

namespace zu {
namespace {

using namespace std::chrono_literals;

constexpr auto notEnded = "have not ended in time";

/// Deaf to a hang-up, as a suite would be that hung on its way out, and with a partner in its group. It
/// writes the numbers of the two.
std::string DeafPair(const Path& numbers) {
    // An ignored signal stays ignored across fork and exec, so both sleeps are deaf; exec also
    // keeps the number that $$ wrote.
    return "trap \"\" HUP; sleep 1000 & echo $$ $! >" + numbers.string() + "; exec sleep 1000";
}

std::vector<pid_t> Numbers(const std::string& text) {
    std::istringstream numbers(text);
    std::vector<pid_t> processes;
    for (pid_t process = 0; numbers >> process;) processes.push_back(process);
    return processes;
}

std::vector<pid_t> WrittenNumbers(const ScratchFolder& folder) {
    // The redirection creates the file empty, so only the closing newline shows that both numbers
    // are in.
    EXPECT_TRUE(Eventually([&] { return folder.has("pids") && folder.read("pids").ends_with("\n"); }));
    return Numbers(folder.read("pids"));
}

void ExpectAllEnded(const std::vector<pid_t>& processes) {
    // With an empty list the loop below would pass without checking anything.
    ASSERT_EQ(processes.size(), 2u);
    for (const pid_t process : processes)
        EXPECT_TRUE(Eventually([&] { return HasEnded(process); })) << process;
}

TEST(StartedPrograms, WhatOutlivesItsTerminalFailsTheTestAndIsKilledWithItsGroup) {
    const ScratchFolder folder;
    std::optional<TmuxTerminal> terminal(std::in_place, folder.path(), 80, 24);
    terminal->type({"sh -c '" + DeafPair(folder / "pids") + "'"});
    const std::vector<pid_t> started = WrittenNumbers(folder);

    EXPECT_NONFATAL_FAILURE(terminal.reset(), notEnded);
    ExpectAllEnded(started);
}

TEST(StartedPrograms, ACommandEndsWithItsGroupOrFailsTheTestAndIsKilledWithIt) {
    // The sleep left behind writes elsewhere, so it does not hold the command's output open.
    const CommandResult ended = RunCommand({"sh", "-c", "sleep 1000 >/dev/null & echo $$ $!"});
    EXPECT_TRUE(ended.succeeded);
    ExpectAllEnded(Numbers(ended.output));

    const ScratchFolder folder;
    EXPECT_NONFATAL_FAILURE(RunCommand({"sh", "-c", DeafPair(folder / "pids")}, 1s), notEnded);
    ExpectAllEnded(WrittenNumbers(folder));
}

}  // namespace
}  // namespace zu
