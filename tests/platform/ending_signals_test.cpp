#include "platform/ending_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/support/scratch_folder.h"

namespace zu {
namespace {

/// Where a core dump would go, and a limit that allows one, so that a dump would show in the status.
void AllowACoreDump(const ScratchFolder& folder) {
    if (::chdir(folder.path().c_str()) != 0) std::abort();
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    ::setrlimit(RLIMIT_CORE, &core);
}

/// As the parent sees it: ended by the signal, and not as a crash.
auto EndedBy(int signal) {
    return [signal](int status) {
        return WIFSIGNALED(status) && WTERMSIG(status) == signal && !WCOREDUMP(status);
    };
}

TEST(EndingSignalsDeathTest, EndTheProcessByTheSignalWithoutACoreDump) {
    const ScratchFolder folder;
    for (const int signal : endingSignals) {
        SCOPED_TRACE(signal);
        EXPECT_EXIT(
            {
                AllowACoreDump(folder);
                NoteEndingSignal(signal);
                EndByEndingSignal();
                std::exit(EXIT_SUCCESS);
            },
            EndedBy(signal), "");
        // One that comes on the way out, after the input has ended, waits until the end.
        EXPECT_EXIT(
            {
                AllowACoreDump(folder);
                HoldEndingSignals();
                ::kill(::getpid(), signal);
                EndByEndingSignal();
                std::exit(EXIT_SUCCESS);
            },
            EndedBy(signal), "");
    }
    EXPECT_TRUE(folder.names().empty());
}

}  // namespace
}  // namespace zu
