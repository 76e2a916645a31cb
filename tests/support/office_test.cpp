/*
 * Runs a program of the office against scripted answers and searches the screens it has shown.
 */
#include "tests/support/office_test.h"

#include <iomanip>

namespace zu {

void PrintTo(const Single& value, std::ostream* out) {
    *out << std::setprecision(9) << static_cast<double>(value);
}

StudyBlock FreshStudy() {
    StudyBlock study;
    NewStudy(study);
    return study;
}

std::optional<Program> OfficeTest::play(const std::function<Program(Office&)>& program,
                                        const Answers& answers) {
    terminal.forget();
    terminal.type(answers);
    // InputEnded comes when the program asks for a key and none is left, so all the answers have
    // been taken and nothing is returned.
    try {
        const Program next = program(office);
        EXPECT_FALSE(terminal.hasKeysLeft()) << "The program left before the script had ended:\n" << screen();
        return next;
    } catch (const InputEnded&) {
        return std::nullopt;
    }
}

testing::AssertionResult OfficeTest::shown(const std::string& text) const {
    std::string screens;
    // Each row ends in a line end, so a text that runs over two rows matches only if it holds one.
    for (const Frame& frame : terminal.answeredScreens()) screens += RowsOf(frame);
    screens += screen();
    if (screens.find(text) != std::string::npos) return testing::AssertionSuccess() << text << " was shown";
    return testing::AssertionFailure() << text << " is on none of these screens:\n" << screens;
}

}  // namespace zu
