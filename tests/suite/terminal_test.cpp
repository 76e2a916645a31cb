#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "tests/support/tmux_terminal.h"

namespace zu {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr auto startQuestion = "Θέλετε τις οδηγίες χρήσεως;";
constexpr auto menuPrompt = "22 ΑΡΧΕΙΟ ΜΗΧΑΝΙΚΩΝ\n ΕΚΛΟΓΗ :";

/// The built ZU-INTRO in a terminal of the usual 80 × 24.
class RealTerminal : public testing::Test {
protected:
    ScratchFolder office;
    TmuxTerminal terminal{office.path(), 80, 24};
};

TEST_F(RealTerminal, TakesTypedAheadKeysAndSurvivesAResizeAndAStop) {
    terminal.type({"ZU-INTRO"});
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0", "1", "118", "1", "13", "2", "120", ""});
    ASSERT_TRUE(terminal.shows("ΠΡΟΥΠ=     10620"));
    terminal.tmux({"send-keys", "Up", "F5", "C-s", "Ω", "x", "BSpace", "y", "C-h", "€", "z"});
    EXPECT_TRUE(terminal.shows(" ΕΚΛΟΓΗ : Ωz\n"));

    terminal.tmux({"resize-window", "-x", "100", "-y", "10"});
    EXPECT_TRUE(terminal.shows(" ΕΚΛΟΓΗ : Ωz\n"));
    terminal.tmux({"send-keys", "C-z"});
    ASSERT_TRUE(terminal.shows("Stopped"));
    terminal.tmux({"resize-window", "-x", "100", "-y", "30"});
    terminal.type({"fg"});
    ASSERT_TRUE(terminal.shows("ΠΡΟΥΠ=     10620"));
    EXPECT_THAT(terminal.screen(), StartsWith("       Κ Ε Ν Τ Ρ Ι Κ Ο"));

    terminal.type({"", "20"});
    ASSERT_TRUE(terminal.shows("Stopped"));
    terminal.type({"echo status $?"});
    EXPECT_TRUE(terminal.shows("status 0"));
    EXPECT_EQ(office.read("IKA").size(), 123u * 4);
}

TEST_F(RealTerminal, EveryWayOutLeavesTheTerminalAsItWas) {
    office.write("run", R"sh(
        trap : INT; before=$(stty -g)
        sh -c 'echo $$ >pid; exec ZU-INTRO' <$1
        [ "$(stty -g)" = "$before" ] && echo "restored after $2")sh");
    const auto signal = [&](const std::string& name) {
        terminal.tmux({"run-shell", "kill -" + name + " " + office.read("pid")});
    };
    const std::pair<std::string, std::function<void()>> ways[] = {
        {"exit",
         [&] {
             terminal.type({"0", "20"});
         }},
        {"interrupt",
         [&] {
             terminal.tmux({"send-keys", "C-c"});
         }},
        {"termination", [&] { signal("TERM"); }},
        {"hangup", [&] { signal("HUP"); }},
    };
    for (const auto& [way, leave] : ways) {
        terminal.type({"sh run /dev/tty " + way});
        ASSERT_TRUE(terminal.shows(startQuestion));
        leave();
        ASSERT_TRUE(terminal.shows("restored after " + way));
        EXPECT_THAT(terminal.screen(), Not(HasSubstr(startQuestion)));
    }
    terminal.type({"sh run /dev/null nothing"});
    EXPECT_TRUE(terminal.shows("restored after nothing"));
}

TEST_F(RealTerminal, ASecondSuiteInTheFolderTouchesNothing) {
    terminal.type({"ZU-INTRO"});
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0"});
    ASSERT_TRUE(terminal.shows(menuPrompt));
    office.write("KM1", "a fee sheet");

    const TmuxTerminal second(office.path(), 80, 24);
    second.type({"ZU-INTRO; echo status $?"});
    EXPECT_TRUE(second.shows("Το πρόγραμμα εκτελείται ήδη σε αυτόν τον φάκελο.\nstatus 1"));
    EXPECT_TRUE(office.has("KM1"));
}

TEST_F(RealTerminal, ASuiteThatCannotStartSaysWhy) {
    std::filesystem::create_directory(office / "IKA");
    terminal.type({"ZU-INTRO; echo status $?"});
    EXPECT_TRUE(terminal.shows("Σφάλμα στο αρχείο IKA: Είναι φάκελος και όχι αρχείο.\nstatus 1"));
}

}  // namespace
}  // namespace zu
