#include <gtest/gtest.h>

#include <map>

#include "core/lib/files/settings_file.h"
#include "tests/support/commands.h"
#include "tests/support/scratch_folder.h"

namespace zu {
namespace {

// scripts/run writes the settings of a new office byte by byte, without the suite's code: they must read
// back through it as the script means them.
Settings WrittenByScript(const ScratchFolder& office, const std::string& function) {
    const std::string script = std::string(ZU_TESTS_FOLDER) + "/../scripts/settings.sh";
    const CommandResult result = RunCommand(
        {"bash", "-euc", "source \"$0\"; " + function + " \"$1\"", script, office.path().string()});
    EXPECT_TRUE(result.succeeded) << result.output;
    return SettingsFile(Folder(office.path())).read();
}

// Every record that the script leaves alone reads as 0.
void ExpectSettings(const Settings& settings, const std::map<Setting, Single>& written) {
    for (int record = 1; record <= NumberOf(Setting::ExportPageLines); ++record) {
        const auto setting = static_cast<Setting>(record);
        const auto value = written.find(setting);
        EXPECT_EQ(settings[setting], value == written.end() ? Single(0) : value->second)
            << "record " << record;
    }
}

TEST(StarterSettingsTest, ANewOfficeStartsWithTheDivisorTheNotesThePaperAndTheStampDuty) {
    const ScratchFolder office;
    const Settings settings = WrittenByScript(office, "write_starter_settings");
    ExpectSettings(settings, {{Setting::RegionalPriceDivisor, 1},
                              {Setting::ShowHelpNotes, 1},
                              {Setting::PaperSize, 9},
                              {Setting::MinimumStampDuty, 2.5}});
    EXPECT_EQ(office.names(), std::vector<std::string>{"IKA"});
}

}  // namespace
}  // namespace zu
