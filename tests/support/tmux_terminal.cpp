#include "tests/support/tmux_terminal.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace zu {
namespace {

std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char character : word) quoted += character == '\'' ? "'\\''" : std::string(1, character);
    return quoted + "'";
}

}  // namespace

TmuxTerminal::TmuxTerminal(const Path& folder, int columns, int rows) {
    tmux({"new-session", "-d", "-x", std::to_string(columns), "-y", std::to_string(rows), "-c", folder, "env",
          "-u", "LC_ALL", "LANG=C", "PS1=ready> ", "HISTFILE=", "PATH=" ZU_BUILD_FOLDER "/bin:/usr/bin:/bin",
          "bash", "--norc"});
    EXPECT_TRUE(shows("ready>"));
}

TmuxTerminal::~TmuxTerminal() {
    tmux({"kill-server"});
}

void TmuxTerminal::type(const Answers& answers) const {
    std::string keys;
    for (const std::string& answer : answers) keys += answer + "\r";
    tmux({"send-keys", "-l", "--", keys});
}

std::string TmuxTerminal::tmux(const std::vector<std::string>& arguments) const {
    std::string command = "LC_ALL=C.UTF-8 tmux -f /dev/null -S " + Quoted(socketFolder_ / "socket");
    for (const std::string& argument : arguments) command += " " + Quoted(argument);
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    EXPECT_EQ(::pclose(pipe), 0) << command;
    return output;
}

testing::AssertionResult TmuxTerminal::shows(const std::string& text) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (screen().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) {
            return testing::AssertionFailure() << text << " is not on the screen:\n" << screen();
        }
        std::this_thread::sleep_for(10ms);
    }
    return testing::AssertionSuccess();
}

}  // namespace zu
