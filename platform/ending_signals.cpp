#include "platform/ending_signals.h"

#include <pthread.h>
#include <sys/prctl.h>

namespace zu {
namespace {

volatile std::sig_atomic_t noted = 0;
bool leaving = false;

sigset_t EndingSet() {
    sigset_t set;
    ::sigemptyset(&set);
    for (const int signal : endingSignals) ::sigaddset(&set, signal);
    return set;
}

extern "C" void EndByIt(int signal) {
    EndBySignal(signal);
}

}  // namespace

bool NoteEndingSignal(int signal) {
    if (noted != 0) return false;
    noted = signal;
    return true;
}

int EndingSignal() {
    return noted;
}

EndingSignalsHeld::EndingSignalsHeld() {
    const sigset_t ending = EndingSet();
    ::pthread_sigmask(SIG_BLOCK, &ending, &previous_);
}

EndingSignalsHeld::~EndingSignalsHeld() {
    sigset_t restored = previous_;
    if (leaving) {
        for (const int signal : endingSignals) ::sigaddset(&restored, signal);
    }
    ::pthread_sigmask(SIG_SETMASK, &restored, nullptr);
}

void HoldEndingSignals() {
    leaving = true;
    const sigset_t ending = EndingSet();
    ::pthread_sigmask(SIG_BLOCK, &ending, nullptr);
}

void EndBySignal(int signal) {
    ::prctl(PR_SET_DUMPABLE, 0);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    sigset_t only;
    ::sigemptyset(&only);
    ::sigaddset(&only, signal);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
}

void EndByEndingSignal() {
    if (const int signal = EndingSignal()) EndBySignal(signal);
    // One that came when the suite was already on its way out, say after its input had ended, has only
    // waited, and ends the process now. None may stay held through the exit: a leak checker that stops the
    // process would wait for ever once the SIGCONT that follows a hang-up has cancelled its stop, where the
    // hang-up itself would have ended it.
    for (const int signal : endingSignals) std::signal(signal, EndByIt);
    const sigset_t ending = EndingSet();
    ::pthread_sigmask(SIG_UNBLOCK, &ending, nullptr);
}

}  // namespace zu
