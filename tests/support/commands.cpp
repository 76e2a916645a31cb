#include "tests/support/commands.h"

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

CommandResult RunCommand(const std::vector<std::string>& words) {
    std::string command = "LC_ALL=C.UTF-8";
    for (const std::string& word : words) command += " " + Quoted(word);
    CommandResult result;
    FILE* pipe = ::popen(command.c_str(), "r");
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(byte);
    result.succeeded = ::pclose(pipe) == 0;
    return result;
}

bool Eventually(const std::function<bool()>& condition) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

}  // namespace zu
