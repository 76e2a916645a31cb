#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "core/lib/office/office.h"
#include "tests/support/engineer_numbers.h"
#include "tests/support/printout.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/scripted_terminal.h"

namespace zu {

void PrintTo(const Single& value, std::ostream* out);

/// A new study with nothing in it.
StudyBlock FreshStudy();

/// An office in a scratch folder, with a new study and a scripted keyboard.
class OfficeTest : public testing::Test {
protected:
    OfficeTest() { NewStudy(study); }

    /// Runs a program on these answers, all of which it must take. Returns the program that it hands over
    /// to, or nothing when it is still waiting for more. Tones and screens count from here.
    std::optional<Program> play(const std::function<Program(Office&)>& program, const Answers& answers);

    /// The screen as it is now, in UTF-8 and without trailing blanks.
    std::string row(int number) const { return RowOf(office.console.frame(), number); }
    std::string screen() const { return RowsOf(office.console.frame()); }
    /// Whether the text stood on the screen at any answer, or stands there now.
    testing::AssertionResult shown(const std::string& text) const;
    int tones() const { return terminal.tones(); }

    /// What the printer port or a print file has received, as a readable printout.
    std::string printed(const std::string& file = "LPT1") const {
        return ReadablePrintout(scratch.read(file));
    }

    ScratchFolder scratch;
    ScriptedTerminal terminal;
    Office office{terminal, Folder(scratch.path())};
    StudyBlock& study = office.study;
};

}  // namespace zu
