/*
 * Plays IntroMain with scripted answers and checks the program that follows, the screen, the
 * study, the settings and the files in the scratch folder. The run mode decides the path: Plain
 * puts a question on the start screen, while Desk asks nothing, clears print files and writes the
 * letter file. Some tests first put odd values into the study, so that a field that was reset can
 * be told from one left alone.
 */
#include "core/intro/intro.h"

#include <filesystem>

#include "tests/support/office_test.h"

namespace zu::intro {
namespace {

using testing::ElementsAre;

using Intro = OfficeTest;

TEST_F(Intro, BeginsANewStudyFromTheKeptSettings) {
    office.settings.write({{Setting::Lambda, 0.23}, {Setting::StartingPrice, 118}});
    // None of these is a starting value. Lambda must give way to the stored 0.23 and the budget to
    // 0, while the archive name survives and its area is emptied.
    study.lambda = 9;
    study.budget = 5000;
    study.archiveName = u"2004";
    study.archiveArea = u"OLD\\";

    EXPECT_EQ(play(IntroMain, {""}), Program::Menu);

    ExpectPrintout(screen(), "core/intro/start_screen.txt");
    EXPECT_EQ(study.lambda, 0.23_s);
    EXPECT_EQ(study.startingPrice, 118);
    EXPECT_EQ(study.budget, 0);
    std::vector<double> categories;
    for (const StudyKind kind : allStudyKinds) categories.push_back(study[kind].feeCategory);
    // Follows the order of allStudyKinds, so a kind added or moved there changes this list.
    EXPECT_THAT(categories, ElementsAre(3, 4, 2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 4, 5, 0, 2));
    EXPECT_EQ(study[SpaceKind::Shops].useCoefficient, 0.5625);
    EXPECT_EQ(study.archiveName, u"2004");
    EXPECT_EQ(study.archiveArea, u"");
}

// A suite started from a terminal prints to the port, and the front end may not have printed its last
// printout yet.
TEST_F(Intro, ClearsThePrintFilesOnlyUnderTheFrontEnd) {
    // "KM5" and "KMAP.DOC" resemble the cleared names but must stay, so clearing by a pattern such
    // as KM* would fail here. "km4" must go in spite of its small letters.
    const std::vector<std::string> files = {"KEIM-DOS.TXT", "KM1", "KM5", "KMAP.DOC", "km4"};
    const struct {
        RunMode runMode;
        Answers answers;
        std::vector<std::string> left;
    } cases[] = {
        {RunMode::Plain, {"0"}, {"IKA", "KEIM-DOS.TXT", "KM1", "KM5", "KMAP.DOC", "km4"}},
        {RunMode::Desk, {}, {"IKA", "KM5", "KMAP.DOC", "ZU-CHAR"}},
    };
    // Both cases share one scratch folder, so Plain has to come first: the ZU-CHAR that Desk
    // writes would otherwise turn up in its list.
    for (const auto& [runMode, answers, left] : cases) {
        SCOPED_TRACE(NumberOf(runMode));
        for (const std::string& name : files) scratch.write(name, "x");
        study.runMode = runMode;

        EXPECT_EQ(play(IntroMain, answers), Program::Menu);

        EXPECT_EQ(scratch.names(), left);
    }
}

TEST_F(Intro, SwitchesTheColoursAndKeepsTheChoice) {
    EXPECT_EQ(play(IntroMain, {"2", "0"}), Program::Menu);
    EXPECT_EQ(row(21), std::string(42, ' ') + " ΟΘΟΝΗ ΕΓΧΡΩΜΗ VGA....NAI");
    EXPECT_EQ(office.console.frame().cells[0][0].background, Colour::White);
    EXPECT_TRUE(study.colourScreen);
    EXPECT_EQ(office.settings.read()[Setting::ColourScreen], 1);

    // The same answers again turn the colours off: "2" reverses the present choice and does not
    // simply switch colour on.
    play(IntroMain, {"2", "0"});
    EXPECT_FALSE(study.colourScreen);
    EXPECT_EQ(office.settings.read()[Setting::ColourScreen], 0);
}

TEST_F(Intro, LeavesTheStudyAloneForTheInstructionsAndAfterAFailure) {
    study.lambda = 9;
    study.budget = 5000;
    const StudyBlock before = study;

    EXPECT_EQ(play(IntroMain, {"1"}), Program::Guide);
    EXPECT_EQ(study, before);

    study.runMode = RunMode::Desk;
    // Copied after the run mode is set, so that the comparison at the end sees only what the intro
    // changes.
    const StudyBlock underTheFrontEnd = study;
    // A folder of this name makes the intro fail with a FileError. The study must then equal its
    // copy, with none of the new study's values in it.
    std::filesystem::create_directory(scratch / "KM2");
    EXPECT_THROW(play(IntroMain, {}), FileError);
    EXPECT_EQ(study, underTheFrontEnd);
}

// The front end leaves its run mode in the settings, where a start from a terminal finds it later.
TEST_F(Intro, FromATerminalShowsTheStartScreenAlsoAfterTheFrontEnd) {
    office.settings.write({{Setting::RunMode, 2}, {Setting::ColourScreen, 1}});

    EXPECT_EQ(play(IntroMain, {"0"}), Program::Menu);

    EXPECT_EQ(row(22), " Θέλετε τις οδηγίες χρήσεως; (1=NAI  0=OXI  2=αλλαγή οθόνης) ΕΚΛΟΓΗ : 0");
    EXPECT_EQ(study.runMode, RunMode::Plain);
    EXPECT_FALSE(study.greekInputMode);
    EXPECT_FALSE(scratch.has("ZU-CHAR"));
}

TEST_F(Intro, UnderTheFrontEndAsksNothingAndWritesTheLetterFile) {
    study.runMode = RunMode::Desk;

    EXPECT_EQ(play(IntroMain, {}), Program::Menu);

    EXPECT_TRUE(study.greekInputMode);
    const Bytes letters = scratch.read("ZU-CHAR");
    ASSERT_EQ(letters.size(), 201u);
    const std::pair<std::size_t, int> lines[] = {{1, 152},  {18, 169}, {19, 171}, {24, 224},
                                                 {25, 128}, {48, 151}, {52, 229}, {56, 170},
                                                 {57, 234}, {64, 228}, {67, 245}};
    for (const auto& [line, byte] : lines) {
        EXPECT_EQ(letters.substr(3 * (line - 1), 3), (Bytes{static_cast<char>(byte), '\r', '\n'})) << line;
    }
}

}  // namespace
}  // namespace zu::intro
