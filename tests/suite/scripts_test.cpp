#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "tests/support/commands.h"
#include "tests/support/scratch_folder.h"

// The scripts of scripts/, as a user runs them, in a checkout of them around a stand-in for the project: it
// builds in a moment programs that only say which they are.

namespace zu {
namespace {

namespace fs = std::filesystem;
using testing::EndsWith;

constexpr auto standInProject = R"(cmake_minimum_required(VERSION 3.25)
project(StandIn NONE)
option(ZU_WERROR "" OFF)
option(ZU_TESTS "" ON)
file(GLOB programs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/programs/*)
set(built)
foreach(program ${programs})
  get_filename_component(name ${program} NAME)
  add_custom_command(OUTPUT bin/${name} COMMAND ${CMAKE_COMMAND} -E copy ${program} bin/${name}
                     DEPENDS ${program})
  list(APPEND built bin/${name})
endforeach()
add_custom_target(executables ALL DEPENDS ${built})
enable_testing()
add_test(NAME StandIn COMMAND ${CMAKE_COMMAND} -E true)
)";

/// The scripts, the stand-in project, and an office that has all that scripts/run would supply.
void MakeCheckout(const Path& checkout) {
    fs::create_directories(checkout / "programs");
    fs::copy(Path(ZU_TESTS_FOLDER) / "../scripts", checkout / "scripts", fs::copy_options::recursive);
    std::ofstream(checkout / "CMakeLists.txt") << standInProject;
    for (const char* program : {"ZU-INTRO", "ZU-DESK", "ZU-GUIDE"}) {
        std::ofstream(checkout / "programs" / program) << "#!/bin/sh\necho " << program << "\n";
        fs::permissions(checkout / "programs" / program, fs::perms::owner_exec, fs::perm_options::add);
    }
    fs::create_directory(checkout / "office");
    for (const char* file : {"IKA", "ZU-CHAR", "ZU-GUIDE.TXT"}) std::ofstream(checkout / "office" / file);
}

/// Runs a script of the checkout with that display, or none.
CommandResult RunScript(const Path& checkout, const std::string& script, const std::string& display = "") {
    return RunCommand({"bash", "-c", "unset DISPLAY; [ -z \"$1\" ] || export DISPLAY=$1; exec \"$0\" 2>&1",
                       checkout / "scripts" / script, display});
}

TEST(Scripts, BuildAndStartTheSuiteSilentlyOnceBuiltAndAfreshInACheckoutMovedOrCopied) {
    const ScratchFolder place;
    MakeCheckout(place / "first");
    const CommandResult first = RunScript(place / "first", "run");
    ASSERT_TRUE(first.succeeded) << first.output;
    EXPECT_THAT(first.output, EndsWith("\nZU-INTRO\n"));
    const CommandResult again = RunScript(place / "first", "run");
    EXPECT_TRUE(again.succeeded);
    EXPECT_EQ(again.output, "ZU-INTRO\n");

    fs::rename(place / "first", place / "moved");
    for (const char* script : {"run", "test"}) {
        const CommandResult moved = RunScript(place / "moved", script);
        EXPECT_TRUE(moved.succeeded) << script << ":\n" << moved.output;
    }
    // A copy beside the original builds its own programs, not those of the original.
    fs::copy(place / "moved", place / "copied",
             fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    std::ofstream(place / "copied/programs/ZU-INTRO") << "#!/bin/sh\necho ZU-INTRO of the copy\n";
    const CommandResult tested = RunScript(place / "copied", "test");
    EXPECT_TRUE(tested.succeeded) << tested.output;
    const CommandResult copied = RunScript(place / "copied", "run");
    EXPECT_THAT(copied.output, EndsWith("\nZU-INTRO of the copy\n"));
    EXPECT_EQ(RunScript(place / "moved", "run").output, "ZU-INTRO\n");
}

TEST(Scripts, StartTheFrontEndOnlyOnADisplayThatOpens) {
    const ScratchFolder place;
    MakeCheckout(place / "checkout");
    ASSERT_TRUE(RunScript(place / "checkout", "run").succeeded);

    // A display named, and no server behind it.
    int gone = 9000;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(gone))) ++gone;
    const std::string goneDisplay = ":" + std::to_string(gone);
    EXPECT_EQ(RunScript(place / "checkout", "run", goneDisplay).output,
              "The display " + goneDisplay +
                  " cannot be opened, so the suite starts in this terminal.\nZU-INTRO\n");

    const CommandResult shown =
        RunCommand({"bash", "-c",
                    "Xvfb -displayfd 1 -nolisten tcp >\"$0/display\" 2>/dev/null & server=$!\n"
                    "until [ -s \"$0/display\" ]; do sleep 0.05; done\n"
                    "DISPLAY=:$(cat \"$0/display\") \"$0/checkout/scripts/run\" 2>&1; kill $server",
                    place.path()});
    EXPECT_EQ(shown.output, "ZU-DESK\n");
}

}  // namespace
}  // namespace zu
