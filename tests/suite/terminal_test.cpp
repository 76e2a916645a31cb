#include <gmock/gmock.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "core/lib/files/settings_file.h"
#include "tests/support/commands.h"
#include "tests/support/office_day.h"
#include "tests/support/printout.h"
#include "tests/support/slot_bytes.h"
#include "tests/support/tmux_terminal.h"

namespace zu {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr auto startQuestion = "Θέλετε τις οδηγίες χρήσεως;";
constexpr auto menuPrompt = "22 ΑΡΧΕΙΟ ΜΗΧΑΝΙΚΩΝ\n ΕΚΛΟΓΗ :";

/// The built ZU-INTRO in a terminal of the suite's 80 × 25.
class RealTerminal : public testing::Test {
protected:
    /// The suite alone in a window of its own, which it ends by ending, as the front end starts it or, with
    /// no arguments, as a plain terminal start.
    pid_t startInAWindow(const std::vector<std::string>& arguments = {}) const {
        const std::string suite = ZU_BUILD_FOLDER "/bin/ZU-INTRO";
        std::vector<std::string> command = {"new-window",  "-P",  "-F",     "#{pane_pid}", "-c",
                                            office.path(), "env", "LANG=C", suite};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return std::stoi(terminal.tmux(command));
    }

    pid_t startAsTheFrontEnd() const { return startInAWindow({std::string(deskArgument)}); }

    ScratchFolder office;
    TmuxTerminal terminal{office.path(), 80, 25};
};

/// What the front end writes into the settings before it starts the suite: run mode 2 and the colours on.
Bytes FrontEndSettings() {
    Bytes records(20 * 4, '\0');
    records[19 * 4 - 1] = '\x40';  // 2.0
    records[20 * 4 - 2] = '\x80';  // 1.0
    records[20 * 4 - 1] = '\x3f';
    return records;
}

/// The notice, in its three lines.
std::string TooSmall(int columns, int rows) {
    return "Το πρόγραμμα χρειάζεται τερματικό 80 × 25.\nΜεγαλώστε το παράθυρο: τώρα είναι " +
           std::to_string(columns) + " × " + std::to_string(rows) +
           ".\nΌ,τι πληκτρολογείτε ως τότε δεν λαμβάνεται υπόψη.";
}

/// The program that the shell of the terminal runs now.
pid_t ProgramIn(const TmuxTerminal& terminal) {
    const std::vector<Process> tree =
        ProcessTree(std::stoi(terminal.tmux({"display-message", "-p", "#{pane_pid}"})));
    return tree.size() > 1 ? tree[1].id : 0;
}

/// What the process has read so far, from files and terminals alike, in bytes.
std::size_t BytesRead(pid_t process) {
    std::ifstream io("/proc/" + std::to_string(process) + "/io");
    std::string key;
    std::size_t bytes = 0;
    io >> key >> bytes;  // rchar comes first
    return bytes;
}

/// Also when tmux has not yet collected its status.
bool Ends(pid_t process) {
    return Eventually([&] { return HasEnded(process); });
}

TEST_F(RealTerminal, TakesTypedAheadKeysAndSurvivesAResizeAndAStop) {
    terminal.type({"ZU-INTRO"});
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0", "1", "118", "1", "13", "2", "120", ""});
    ASSERT_TRUE(terminal.shows("ΠΡΟΥΠ=     10620"));
    terminal.tmux({"send-keys", "Up", "F5", "C-s", "Ω", "x", "BSpace", "y", "C-h", "€", "z"});
    EXPECT_TRUE(terminal.shows(" ΕΚΛΟΓΗ : Ωz\n"));

    terminal.tmux({"resize-window", "-x", "100", "-y", "10"});
    EXPECT_TRUE(terminal.shows(TooSmall(100, 10)));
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

// The main menu needs 24 rows, but the particulars of an engineer, the forms menu and others write on the
// 25th, and on 24 rows would push their first out of sight.
TEST_F(RealTerminal, TooSmallSaysSoAndGoesOnAsItWasOnceLargeEnoughWithoutWhatWasTypedBlind) {
    terminal.type({"ZU-INTRO; echo status $?"});
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0"});
    terminal.tmux({"send-keys", "-l", "1"});
    ASSERT_TRUE(terminal.shows(" ΕΚΛΟΓΗ : 1\n"));
    const std::string menu = terminal.screen();
    ASSERT_THAT(menu, StartsWith("       Κ Ε Ν Τ Ρ Ι Κ Ο"));
    const auto onlyTheNotice = [&](int columns, int rows) {
        return Eventually([&] {
            return terminal.screen() ==
                   TooSmall(columns, rows) + std::string(static_cast<std::size_t>(rows - 2), '\n');
        });
    };

    for (const auto& [columns, rows] : {std::pair{80, 24}, {79, 25}, {120, 12}, {60, 20}}) {
        terminal.tmux({"resize-window", "-x", std::to_string(columns), "-y", std::to_string(rows)});
        EXPECT_TRUE(onlyTheNotice(columns, rows)) << terminal.screen();
    }
    terminal.tmux({"resize-window", "-x", "80", "-y", "25"});
    EXPECT_TRUE(Eventually([&] { return terminal.screen() == menu; })) << terminal.screen();

    // What is typed under the notice is dropped: here the price of option 1, and the answer that would keep
    // it. What was typed before it, the 1, waits for the screen.
    terminal.tmux({"resize-window", "-x", "80", "-y", "24"});
    ASSERT_TRUE(onlyTheNotice(80, 24));
    const pid_t suite = ProgramIn(terminal);
    const std::size_t readBefore = BytesRead(suite);
    terminal.type({"", "118", "1"});
    ASSERT_TRUE(Eventually([&] { return BytesRead(suite) >= readBefore + 7; }));
    terminal.tmux({"resize-window", "-x", "80", "-y", "25"});
    EXPECT_TRUE(Eventually([&] { return terminal.screen() == menu; })) << terminal.screen();
    EXPECT_EQ(SettingsFile(Folder(office.path())).read()[Setting::StartingPrice], 0);

    terminal.type({"", "118", "1"});
    terminal.tmux({"resize-window", "-x", "90", "-y", "30"});
    EXPECT_TRUE(terminal.shows("ETA= 118\n"));
    EXPECT_THAT(terminal.screen(), StartsWith("       Κ Ε Ν Τ Ρ Ι Κ Ο"));
    terminal.type({"20"});
    EXPECT_TRUE(terminal.shows("status 0"));
    EXPECT_EQ(SettingsFile(Folder(office.path())).read()[Setting::StartingPrice], 118);
}

TEST_F(RealTerminal, EveryWayOutLeavesTheTerminalAsItWas) {
    // bash tells of a core dump, which a limit that allows one would show.
    office.write("run", R"sh(
        trap : INT QUIT; before=$(stty -g); ulimit -c "$(ulimit -H -c)"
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
        {"quit",
         [&] {
             terminal.tmux({"send-keys", "C-\\"});
         }},
        {"termination", [&] { signal("TERM"); }},
        {"hangup", [&] { signal("HUP"); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        terminal.type({"clear; bash run /dev/tty " + way});
        ASSERT_TRUE(terminal.shows(startQuestion));
        leave();
        ASSERT_TRUE(terminal.shows("restored after " + way));
        EXPECT_THAT(terminal.screen(), Not(HasSubstr(startQuestion)));
        EXPECT_THAT(terminal.screen(), Not(HasSubstr("core dumped")));
    }
    terminal.type({"bash run /dev/null nothing"});
    EXPECT_TRUE(terminal.shows("restored after nothing"));
}

TEST_F(RealTerminal, EveryWayOutKeepsWhatWasPrintedForTheFrontEnd) {
    const std::pair<std::string, std::function<void(pid_t)>> ways[] = {
        {"closing the window", [&](pid_t) { terminal.tmux({"kill-window"}); }},
        {"Ctrl-C",
         [&](pid_t) {
             terminal.tmux({"send-keys", "C-c"});
         }},
        {"Ctrl-\\",
         [&](pid_t) {
             terminal.tmux({"send-keys", "C-\\"});
         }},
        {"SIGTERM", [](pid_t suite) { ::kill(suite, SIGTERM); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        for (const std::string& name : office.names()) std::filesystem::remove(office / name);
        office.write("IKA", FrontEndSettings());
        const pid_t suite = startAsTheFrontEnd();
        ASSERT_TRUE(terminal.shows(menuPrompt));
        terminal.type({"1", "118", "1", "4", "0.23", "1", "13", "2", "120", "", "15", "1", "", "16", "5"});
        ASSERT_TRUE(Eventually([&] { return office.has("KM1"); }));
        ASSERT_TRUE(terminal.shows(menuPrompt));
        const Bytes feeSheet = office.read("KM1");

        leave(suite);
        ASSERT_TRUE(Ends(suite));
        ASSERT_TRUE(office.has("KEIM-DOS.TXT"));
        EXPECT_EQ(office.read("KEIM-DOS.TXT"), feeSheet);
        EXPECT_FALSE(office.has("KM1"));
    }
}

// The front end leaves its run mode in the settings, and a start from the terminal must not take it.
TEST_F(RealTerminal, AStartFromTheTerminalPrintsOnThePortAndOnlyTheFrontEndsIntoFiles) {
    const Answers feeSheet = {"1",   "118", "1",  "4", "0.23", "1",  "13", "2",
                              "120", "",    "15", "1", "",     "16", "5"};
    office.write("IKA", FrontEndSettings());
    terminal.type({"ZU-INTRO; echo status $?"});
    ASSERT_TRUE(terminal.shows(" ΟΘΟΝΗ ΕΓΧΡΩΜΗ VGA....NAI"));
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type(Joined({{"0"}, feeSheet, {"20"}}));
    ASSERT_TRUE(terminal.shows("status 0"));
    EXPECT_THAT(ReadablePrintout(office.read("LPT1")), HasSubstr("ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ"));
    EXPECT_FALSE(office.has("KEIM-DOS.TXT"));

    std::filesystem::remove(office / "LPT1");
    const pid_t suite = startAsTheFrontEnd();
    ASSERT_TRUE(terminal.shows(menuPrompt));
    terminal.type(Joined({feeSheet, {"20"}}));
    ASSERT_TRUE(Ends(suite));
    EXPECT_THAT(ReadablePrintout(office.read("KEIM-DOS.TXT")), HasSubstr("ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ"));
    EXPECT_FALSE(office.has("LPT1"));
}

TEST_F(RealTerminal, AHangUpDuringASaveWaitsForItAndLeavesNoDraft) {
    // Some 38 MB, which take a while to write anew.
    const Bytes study(SlotBytes().withEveryMark().bytes);
    Bytes archive;
    for (int studies = 0; studies < 20'000; ++studies) archive += study;
    office.write("ARX-0", archive);
    const pid_t suite = startInAWindow();
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0", "21", "7", "1", "ERGO", "", "4"});

    // The draft shows that the save has begun.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!office.has(".ARX-0.new") && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(::kill(suite, SIGHUP), 0);
    ASSERT_TRUE(Ends(suite));

    EXPECT_FALSE(office.has(".ARX-0.new"));
    const Bytes saved = office.read("ARX-0");
    ASSERT_EQ(saved.size(), archive.size() + study.size());
    EXPECT_TRUE(saved.starts_with(archive));
}

TEST_F(RealTerminal, ASecondSuiteInTheFolderTouchesNothing) {
    terminal.type({"ZU-INTRO"});
    ASSERT_TRUE(terminal.shows(startQuestion));
    terminal.type({"0"});
    ASSERT_TRUE(terminal.shows(menuPrompt));
    office.write("KM1", "a fee sheet");

    const TmuxTerminal second(office.path(), 80, 25);
    second.type({"ZU-INTRO; echo status $?"});
    EXPECT_TRUE(second.shows("Το πρόγραμμα εκτελείται ήδη σε αυτόν τον φάκελο.\nstatus 1"));
    EXPECT_TRUE(office.has("KM1"));
}

TEST_F(RealTerminal, ASuiteThatCannotStartSaysWhy) {
    std::filesystem::create_directory(office / "IKA");
    terminal.type({"ZU-INTRO; echo status $?"});
    EXPECT_TRUE(terminal.shows("Σφάλμα στο αρχείο IKA: Είναι φάκελος και όχι αρχείο.\nstatus 1"));
}

TEST_F(RealTerminal, ATerminalThatCannotPlaceTheCursorIsToldSoInOneLine) {
    terminal.type({"TERM=dumb ZU-INTRO; echo status $?"});
    EXPECT_TRUE(terminal.shows(
        "Το πρόγραμμα σταμάτησε: το τερματικό \"dumb\" δεν μπορεί να τοποθετήσει τον δρομέα\nstatus 1"));

    // One that is unknown here is taken for an xterm, as is a missing TERM.
    for (const char* command : {"TERM=no-such-terminal ZU-INTRO", "env -u TERM ZU-INTRO"}) {
        terminal.type({"clear", std::string(command) + "; echo ended $?"});
        EXPECT_TRUE(terminal.shows(startQuestion)) << command;
        terminal.type({"0", "20"});
        EXPECT_TRUE(terminal.shows("ended 0")) << command;
    }
}

// A folder copied from a disk that ignores case can hold one file twice, and either may hold the office's
// work: the suite touches neither of them, nor anything else.
TEST(NoTerminal, TwoFilesThatDifferOnlyInCaseAreNamedAndTheSuiteEndsBeforeItTouchesAnything) {
    for (const auto& [capitals, other] :
         {std::pair{"IKA", "ika"}, {"ST-MHX", "St-Mhx"}, {"ARX-0", "arx-0"}}) {
        const ScratchFolder office;
        office.write(capitals, "one");
        office.write(other, "other");
        office.write("." + std::string(other) + ".new", "a draft");
        const std::vector<std::string> names = office.names();

        const std::string suite = ZU_BUILD_FOLDER "/bin/ZU-INTRO";
        const CommandResult result =
            RunCommand({"sh", "-c", "cd \"$0\" && exec \"$1\" </dev/null 2>&1", office.path(), suite});
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.output, "Σφάλμα στο αρχείο " + std::string(capitals) + ": Υπάρχει και το " + other +
                                     ", και δεν ξέρω ποιο από τα δύο εννοείτε.\nΜετονομάστε ή μετακινήστε το "
                                     "ένα από τα δύο, και ξεκινήστε πάλι το πρόγραμμα.\n");
        EXPECT_EQ(office.names(), names);
        EXPECT_EQ(office.read(capitals), "one");
        EXPECT_EQ(office.read(other), "other");
    }
}

// So scripts/run has them supply the letter file and the manual: with no terminal, whose size is then
// unknown, and no keys.
TEST(NoTerminal, TheProgramsStartedAsTheFrontEndDoesWriteTheirFilesAndEnd) {
    const ScratchFolder office;
    for (const std::string program : {"ZU-INTRO", "ZU-GUIDE"}) {
        const CommandResult result =
            RunCommand({"sh", "-c", "cd \"$0\" && exec \"$1\" \"$2\" </dev/null >/dev/null", office.path(),
                        ZU_BUILD_FOLDER "/bin/" + program, std::string(deskArgument)});
        EXPECT_TRUE(result.succeeded) << program << ": " << result.output;
    }
    EXPECT_EQ(office.read("ZU-CHAR").size(), 201u);
    EXPECT_TRUE(office.has("ZU-GUIDE.TXT"));
}

}  // namespace
}  // namespace zu
