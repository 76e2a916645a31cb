#pragma once

#include <array>
#include <csignal>

namespace zu {

/// A closed terminal, Ctrl-C, Ctrl-\ and a termination ask the suite to end as its own way out does. The
/// first of them is only noted, and the suite takes it at its next wait for a key; until then it goes on with
/// what it is doing, so that no file is left half written.
inline constexpr std::array endingSignals = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

/// For the handler of the ending signals, and safe there. False when one had come before.
bool NoteEndingSignal(int signal);
/// The first ending signal that has come, or 0.
int EndingSignal();

/// While it lives, the ending signals wait; they come when it ends, unless the suite is on its way out by
/// then. It may be nested.
class EndingSignalsHeld {
public:
    EndingSignalsHeld();
    EndingSignalsHeld(const EndingSignalsHeld&) = delete;
    EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;
    ~EndingSignalsHeld();

private:
    sigset_t previous_{};
};

/// From here to the end of the process the ending signals wait: the suite is on its way out.
void HoldEndingSignals();

/// Ends the process by the signal, as its parent expects, and without the core dump that SIGQUIT would
/// leave: the suite was asked to end, it did not fail. Safe in a signal handler.
void EndBySignal(int signal);

/// When an ending signal has come, the process ends by it; otherwise nothing. From here on none is held.
void EndByEndingSignal();

}  // namespace zu
