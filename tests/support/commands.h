#pragma once

#include <functional>
#include <string>
#include <vector>

// For the tests that drive real programs.

namespace zu {

struct CommandResult {
    std::string output;
    bool succeeded = false;
};

/// Runs a command to its end, in a UTF-8 locale.
CommandResult RunCommand(const std::vector<std::string>& words);

/// Polls until the condition holds. Gives up after a time that even a busy machine does not need.
bool Eventually(const std::function<bool()>& condition);

}  // namespace zu
