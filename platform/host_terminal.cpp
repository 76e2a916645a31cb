#include "platform/host_terminal.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

#include "platform/ending_signals.h"
#include "platform/terminal_description.h"

namespace zu {
namespace {

constexpr std::array redrawSignals = {SIGWINCH, SIGCONT};
/// The bytes of one escape sequence come closer together than this.
constexpr timespec sequenceGap = {.tv_sec = 0, .tv_nsec = 50'000'000};

/// What a signal handler needs to put the terminal back, since it may not call curses.
struct Farewell {
    int terminal = -1;
    termios modes{};
    std::string sequences;
} farewell;

volatile std::sig_atomic_t redrawWanted = 0;

extern "C" void RestoreTerminalAndEnd(int signal) {
    // A job in the background has already given the terminal back, and would be stopped for touching it.
    const pid_t foreground = ::tcgetpgrp(farewell.terminal);
    if (foreground == -1 || foreground == ::getpgrp()) {
        ::tcsetattr(farewell.terminal, TCSANOW, &farewell.modes);
        std::ignore = ::write(STDOUT_FILENO, farewell.sequences.data(), farewell.sequences.size());
    }
    EndBySignal(signal);
}

/// A second ending signal while the suite is busy elsewhere than at a key or a file, say at a printer that
/// takes nothing, ends it at once.
extern "C" void NoteOrEnd(int signal) {
    if (!NoteEndingSignal(signal)) RestoreTerminalAndEnd(signal);
}

extern "C" void WantRedraw(int) {
    redrawWanted = 1;
}

void Handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    ::sigaction(signal, &action, nullptr);
}

/// A control sequence of the terminal, without the delays ("$<2>") that its description may hold.
std::string Capability(const char* name) {
    const char* found = tigetstr(name);
    const std::string sequence = found ? found : "";
    return sequence.substr(0, sequence.find("$<"));
}

unsigned char EraseByte() {
    termios modes{};
    const bool known = ::tcgetattr(STDIN_FILENO, &modes) == 0 && modes.c_cc[VERASE] != _POSIX_VDISABLE;
    return known ? modes.c_cc[VERASE] : '\b';
}

/// A stray Ctrl-S would freeze the screen, and hold up even the end of the program.
void IgnoreFlowControlKeys() {
    termios modes{};
    if (::tcgetattr(farewell.terminal, &modes) != 0) return;
    modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
    ::tcsetattr(farewell.terminal, TCSANOW, &modes);
    def_prog_mode();
}

cchar_t Glyph(const Cell& cell) {
    constexpr std::array<int, 8> hues = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                         COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
    const auto isBright = [](Colour colour) { return colour >= Colour::Grey; };
    const bool hasBrightColours = COLORS >= 16;
    const auto number = [&](Colour colour) {
        return hues[static_cast<std::size_t>(colour) % 8] + (hasBrightColours && isBright(colour) ? 8 : 0);
    };
    const int pair = has_colors() ? alloc_pair(number(cell.foreground), number(cell.background)) : 0;
    const std::array<wchar_t, 2> character = {cell.character, L'\0'};
    cchar_t glyph{};
    setcchar(&glyph, character.data(), !hasBrightColours && isBright(cell.foreground) ? A_BOLD : A_NORMAL,
             static_cast<short>(std::max(pair, 0)), nullptr);
    return glyph;
}

}  // namespace

/// The time during which curses has the terminal.
class HostTerminal::Session {
public:
    Session() {
        // The suite speaks UTF-8 whatever the environment says, or Greek would not show under LANG=C.
        std::setlocale(LC_CTYPE, "C.UTF-8");
        farewell.terminal = ::isatty(STDOUT_FILENO) ? STDOUT_FILENO : STDIN_FILENO;
        ::tcgetattr(farewell.terminal, &farewell.modes);

        // The redraw signals come only while we wait for a key; the others not before all is ready.
        sigset_t blocked;
        ::sigemptyset(&blocked);
        for (const int signal : redrawSignals) ::sigaddset(&blocked, signal);
        ::sigprocmask(SIG_BLOCK, &blocked, &maskWhileWaiting_);
        sigset_t maskWhileWorking;
        for (const int signal : endingSignals) ::sigaddset(&blocked, signal);
        ::sigprocmask(SIG_BLOCK, &blocked, &maskWhileWorking);

        for (const int signal : redrawSignals) Handle(signal, WantRedraw);
        screen_ = newterm(InstalledTerminalName(), stdout, stdin);
        if (!screen_) throw std::runtime_error("no description of this terminal is installed");
        // A terminal that writes line after line, as an editor's shell does, would garble every screen.
        if (Capability("cup").empty()) {
            const std::string name = termname();
            endwin();
            delscreen(std::exchange(screen_, nullptr));
            throw std::runtime_error("το τερματικό \"" + name + "\" δεν μπορεί να τοποθετήσει τον δρομέα");
        }
        farewell.sequences =
            Capability("sgr0") + Capability("op") + Capability("cnorm") + Capability("rmcup");
        for (const int signal : endingSignals) Handle(signal, NoteOrEnd);
        ::sigprocmask(SIG_SETMASK, &maskWhileWorking, nullptr);

        cbreak();
        noecho();
        nonl();
        typeahead(-1);
        IgnoreFlowControlKeys();
        if (has_colors()) start_color();
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    ~Session() {
        endwin();
        for (const int signal : endingSignals) Handle(signal, SIG_DFL);
        delscreen(screen_);
    }

    /// Whether the terminal has room for the whole frame. A resize is taken here, since rows or columns out
    /// of sight would hide a prompt or a figure without a word.
    bool fits() {
        if (redrawWanted) fitToWindow();
        return LINES >= Frame::rows && COLS >= Frame::columns;
    }

    /// Shows the frame or, on a terminal too small for it, the one line that says so.
    void paint(const Frame& frame) {
        if (!fits()) {
            showTooSmall();
            return;
        }
        for (int row = 0; row < Frame::rows; ++row) {
            std::array<cchar_t, Frame::columns> glyphs{};
            std::ranges::transform(frame.cells[static_cast<std::size_t>(row)], glyphs.begin(), Glyph);
            mvadd_wchnstr(row, 0, glyphs.data(), Frame::columns);
        }
        wmove(stdscr, frame.cursorRow, std::min(frame.cursorColumn, Frame::columns - 1));
        wrefresh(stdscr);
    }

    /// As poll(2) on the keyboard: 1 when it can be read, 0 at the time limit, -1 after a signal. Throws
    /// InputEnded when an ending signal has come.
    int waitForInput(const timespec* limit) const {
        // An ending signal comes either before the test or inside the wait, never between them.
        const EndingSignalsHeld held;
        pollfd keyboard = {.fd = STDIN_FILENO, .events = POLLIN};
        const int ready = EndingSignal() == 0 ? ::ppoll(&keyboard, 1, limit, &maskWhileWaiting_) : -1;
        if (EndingSignal() != 0) {
            HoldEndingSignals();
            throw InputEnded();
        }
        return ready;
    }

private:
    static void showTooSmall() {
        const auto size = [](int columns, int rows) {
            return std::to_wstring(columns) + L" × " + std::to_wstring(rows);
        };
        // Each line fits in 60 columns; on a narrower terminal a line runs on into the next row rather than
        // lose its end.
        const std::wstring notice = L"Το πρόγραμμα χρειάζεται τερματικό " +
                                    size(Frame::columns, Frame::rows) +
                                    L".\nΜεγαλώστε το παράθυρο: τώρα είναι " + size(COLS, LINES) +
                                    L".\nΌ,τι πληκτρολογείτε ως τότε δεν λαμβάνεται υπόψη.";
        werase(stdscr);
        mvaddwstr(0, 0, notice.c_str());
        wrefresh(stdscr);
    }

    static void fitToWindow() {
        redrawWanted = 0;
        winsize size{};
        if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
            resize_term(size.ws_row, size.ws_col);
        }
        wclear(stdscr);
    }

    SCREEN* screen_ = nullptr;
    sigset_t maskWhileWaiting_{};
};

HostTerminal::HostTerminal() : decoder_(EraseByte()) {}

HostTerminal::~HostTerminal() = default;

HostTerminal::Session& HostTerminal::session() {
    if (!session_) session_ = std::make_unique<Session>();
    return *session_;
}

void HostTerminal::show(const Frame& frame) {
    session().paint(frame);
}

char16_t HostTerminal::readKey(const Frame& frame) {
    // Keys typed before the terminal became too small wait with the frame until it is large enough again.
    // Those typed under the notice were typed blind, and are dropped; they are still read, so that the
    // closing of the terminal is seen.
    while (keys_.empty() || !session().fits()) {
        show(frame);
        const int ready = session().waitForInput(decoder_.inSequence() ? &sequenceGap : nullptr);
        if (ready == 0) decoder_.endSequence();
        if (ready > 0) {
            const std::size_t seen = keys_.size();
            const bool blind = !session().fits();
            receiveKeys();
            if (blind) keys_.resize(seen);
        }
    }
    const char16_t key = keys_.front();
    keys_.pop_front();
    return key;
}

void HostTerminal::receiveKeys() {
    std::array<unsigned char, 256> bytes{};
    const auto count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
        // A closed terminal gives the end of the input before, or instead of, its signal.
        HoldEndingSignals();
        throw InputEnded();
    }
    std::for_each_n(bytes.begin(), count, [&](unsigned char byte) {
        if (const auto key = decoder_.feed(byte)) keys_.push_back(*key);
    });
}

void HostTerminal::bell() {
    session();
    beep();
}

void ReportWriteSignalsAsErrors() {
    Handle(SIGPIPE, SIG_IGN);
    Handle(SIGXFSZ, SIG_IGN);
}

}  // namespace zu
