/*
 * A folder stands where the suite needs its file IKA, and the FileError must pass through
 * RunPrograms and play to the test.
 */
#include <filesystem>

#include "suite/suite.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

using HandOver = OfficeTest;

Program Suite(Office& office) {
    RunPrograms(office, Program::Intro);
    return Program::None;
}

TEST_F(HandOver, AFolderInWhichTheSuiteCannotStartIsNotHidden) {
    std::filesystem::create_directory(scratch / "IKA");
    EXPECT_THROW(play(Suite, {}), FileError);
}

}  // namespace
}  // namespace zu
