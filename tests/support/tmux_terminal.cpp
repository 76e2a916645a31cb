/*
 * Drives a real shell in a tmux server of its own: each step is a tmux command that RunCommand
 * carries out.
 */
#include "tests/support/tmux_terminal.h"

#include "tests/support/commands.h"

namespace zu {

TmuxTerminal::TmuxTerminal(const Path& folder, int columns, int rows) {
    // RunCommand sets LC_ALL, which would override LANG=C, so env takes it out again.
    tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "-c", folder, "env",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the build folder is spliced into the PATH
          "-u", "LC_ALL", "LANG=C", "PS1=ready> ", "HISTFILE=", "PATH=" ZU_BUILD_FOLDER "/bin:/usr/bin:/bin",
          "bash", "--norc"});
    server_ = std::stoi(tmux({"display-message", "-p", "#{pid}"}));
    EXPECT_TRUE(shows("ready>"));
}

TmuxTerminal::~TmuxTerminal() {
    // Closing the terminal hangs up on all that runs in it, and all of that must end.
    const std::vector<Process> started = ProcessTree(server_);
    // The tree has to be taken first: once the server is gone, its descendants can no longer be
    // found through it.
    tmux({"kill-server"});
    ExpectEnded(started);
}

void TmuxTerminal::type(const Answers& answers) const {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + "\r";
    // With -l the keys are sent as they are and not read as key names, and -- lets them begin with
    // a dash.
    tmux({"send-keys", "-l", "--", keys});
}

std::string TmuxTerminal::tmux(const std::vector<std::string>& arguments) const {
    // An empty configuration and a private socket keep this server apart from the user's own.
    std::vector<std::string> command = {"tmux", "-f", "/dev/null", "-S", socketFolder_ / "socket"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    const auto [output, succeeded] = RunCommand(command);
    EXPECT_TRUE(succeeded) << testing::PrintToString(command);
    return output;
}

testing::AssertionResult TmuxTerminal::shows(const std::string& text) const {
    if (Eventually([&] { return screen().find(text) != std::string::npos; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << text << " is not on the screen:\n" << screen();
}

}  // namespace zu
