#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_terminal.h"

namespace zu {

/// A real terminal with a shell in it, in which the built programs are on the PATH. LANG is C. What runs in
/// it must end when it closes, or the test fails.
class TmuxTerminal {
public:
    TmuxTerminal(const Path& folder, int columns, int rows);
    ~TmuxTerminal();

    /// Types each answer and Enter, without waiting for the program.
    void type(const Answers& answers) const;
    /// Runs a command of tmux on this terminal and returns what it prints.
    std::string tmux(const std::vector<std::string>& arguments) const;

    std::string screen() const { return tmux({"capture-pane", "-p"}); }
    /// Waits until the text is on the screen.
    testing::AssertionResult shows(const std::string& text) const;

private:
    ScratchFolder socketFolder_;
    pid_t server_ = 0;
};

}  // namespace zu
