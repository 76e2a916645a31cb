#include "platform/desktop/terminal_window.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "platform/terminal.h"

namespace zu {
namespace {

using Command = std::vector<std::string>;

struct Emulator {
    /// As XDG_CURRENT_DESKTOP names it; empty for a terminal that belongs to no desktop.
    std::string_view desktop;
    /// Up to the program, which each of them then runs directly, without a shell.
    Command command;
};

/// Left to itself, xterm has a tiny font, no Greek under LANG=C, and a red that is lost on its blue. It opens
/// with exactly the suite's cells, since a maximised xterm would add cells of its own around them.
Command XtermCommand(const TerminalPlacement& placement) {
    const std::string geometry = std::to_string(Frame::columns) + "x" + std::to_string(Frame::rows) + "+" +
                                 std::to_string(placement.left) + "+" + std::to_string(placement.top);
    const std::string face =
        std::string(terminalTypeface) + ":pixelsize=" + std::to_string(placement.fontPixels);
    Command command = {"xterm", "-geometry", geometry, "+lc", "-u8"};
    const std::string resources[] = {"faceName: " + face, "internalBorder: 0", "background: black",
                                     "foreground: white", "color4: #0000aa",   "color9: #ff7070"};
    for (const std::string& resource : resources) {
        command.insert(command.end(), {"-xrm", "XTerm.vt100." + resource});
    }
    command.emplace_back("-e");
    return command;
}

/// The desktop's own terminal, then xterm, then those of the other desktops.
std::vector<Emulator> EmulatorsByPreference(const TerminalPlacement& placement) {
    std::vector<Emulator> emulators = {
        {"", XtermCommand(placement)},
        {"GNOME", {"gnome-terminal", "--maximize", "--geometry=80x25", "--"}},
        {"KDE", {"konsole", "--separate", "--fullscreen", "--workdir", ".", "-e"}},
        {"XFCE", {"xfce4-terminal", "--maximize", "--geometry=80x25", "-x"}},
        {"MATE", {"mate-terminal", "--maximize", "--geometry=80x25", "-x"}},
    };
    const char* variable = std::getenv("XDG_CURRENT_DESKTOP");
    const std::string_view current = variable ? variable : "";
    std::stable_partition(emulators.begin(), emulators.end(), [&](const Emulator& emulator) {
        return !emulator.desktop.empty() && current.find(emulator.desktop) != current.npos;
    });
    return emulators;
}

/// Starts a process in a session of its own, with none of our open files and none of our ignored signals.
/// Returns 0 or the number of the error.
int StartDetached(Command command, const Path& folder) {
    posix_spawn_file_actions_t files;
    ::posix_spawn_file_actions_init(&files);
    ::posix_spawn_file_actions_addchdir_np(&files, folder.c_str());
    ::posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    ::posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    sigset_t everySignal;
    ::sigfillset(&everySignal);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    ::posix_spawnattr_setsigdefault(&attributes, &everySignal);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    const int error = ::posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
    ::posix_spawnattr_destroy(&attributes);
    ::posix_spawn_file_actions_destroy(&files);

    if (error == 0) std::thread([child] { ::waitpid(child, nullptr, 0); }).detach();  // leaves no zombie
    return error;
}

}  // namespace

Path ExecutableBesideOurs(std::u16string_view name) {
    const Path self = "/proc/self/exe";
    std::error_code error;
    const Path ours = std::filesystem::read_symlink(self, error);
    if (error) throw FileError(self, error.value());
    return Folder(ours.parent_path()).locate(name);
}

void StartInTerminalWindow(const Path& program, const std::vector<std::string_view>& arguments,
                           const Folder& folder, const TerminalPlacement& placement) {
    // A terminal would only flash up and vanish.
    if (::access(program.c_str(), X_OK) != 0) throw FileError(program, errno);
    for (Emulator& emulator : EmulatorsByPreference(placement)) {
        emulator.command.push_back(program);
        emulator.command.insert(emulator.command.end(), arguments.begin(), arguments.end());
        const int error = StartDetached(emulator.command, folder.path() / ".");
        if (error == 0) return;
        if (error != ENOENT && error != EACCES) throw FileError(emulator.command.front(), error);
    }
    throw FileError("xterm", ENOENT);
}

}  // namespace zu
