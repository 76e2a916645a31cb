/*
 * Drives the suite with thousands of chance answers over intact and damaged files, looking for
 * crashes, hangs and figures that are no numbers. A scripted day first leaves the files that the
 * sittings then copy, each into a folder of its own. RandomUser stands in as the terminal: it
 * picks answers by what the frame shows, feeds them key by key through a ScriptedTerminal, and
 * inspects the screen at each Enter. One Dice serves both the answers and the damage, while the
 * count of answers and the landmarks carry over from sitting to sitting.
 */
#include <set>

#include "core/lib/files/study_slot.h"
#include "suite/suite.h"
#include "tests/support/chance.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

/// None of these leads out of the scratch folder when it is taken for an archive area.
const Answers oddAnswers = Joined({
    {"+", "*", "X", "6.1", "11.1", "4.1", "5.1", "13.1", "1.1", "2.2", "3.4", "17", "25", "26", "28"},
    {"-1", "-2", "-15", "0.00001", "0.5", "49", "120", "800", "15000", "250000", "-300"},
    {"1e7", "3e38", "-3e38", "1e-38", "1e39", ".", "a/b", " ", "ΑΛΕΞΙΟΥ", "Kalhm;era\b"},
    {std::string(47, 'w') + " and more", std::string(170, '9')},
});

/// Ways from the central menu into the deep screens, where chance takes over.
const std::vector<Answers> shortcuts = {
    day::DescribeBuilding(),
    day::GiveParticulars(),
    day::PrintEverything(),
    day::SaveNewStudy(),
    {"13", "10"},
    {"13", "10", "25"},
    {"13", "10", "28", "300", ""},
    {"12", "50000"},
    {"15"},
    {"15", "15", "1"},
    {"15", "15", "2"},
    {"14", "14"},
    {"10", "2"},
    {"9", "2", "1", "9000", "3", "700"},
    {"9", "8"},
    {"9", "8", "", "15", "1", "", "0", "18", "5"},
    {"9", "9", "15", "1", "", "0", "18", "5"},
    {"16", "5.1"},
    {"17", "6"},
    {"17", "1", "6", "6"},
    {"17", "5"},
    {"18"},
    {"19", "1", "1"},
    {"11.1"},
    {"11.1", "", "1", "", "5.1"},
    {"11.1", "2", "", "", "5"},
    {"11", "3", "1"},
    {"11", "4"},
    {"21", "5", "1", "1"},
    {"21"},
    {"22", "2", "1"},
    {"22", "4", "1"},
};

/// Texts that show how deep the answers have got.
const Answers landmarks = {"ΓΗΠΕΔΑ ΕNΤΟΣ ΣΧEΔΙΟΥ",
                           "Δώστε το Κ που εσείς νομίζετε",
                           "ΜΕΤΑΒΟΛΗ ΣΥΝΤΕΛΕΣΤΩΝ     I K A",
                           "N1337/83",
                           "ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ",
                           "ΑΡΙΘΜΟΣ ΑΝΤΙΓΡΑΦΩΝ",
                           "ΤΕΛΟΣ ΕΚΤΥΠΩΣΗΣ",
                           "Η Μελέτη αυτή καταχωρήθηκε",
                           "Σας θυμίζουμε ότι",
                           "ΕΠΟΜΕΝΗ ΣΕΛΙΔΑ"};

/// Someone who reads no more of the screen than it takes to get somewhere, and leaves after a while.
class RandomUser final : public Terminal {
public:
    explicit RandomUser(Dice& dice) : dice_(dice) {}

    long answers() const { return answers_; }
    const std::set<std::string>& landmarksSeen() const { return landmarksSeen_; }

    // Keys can be left over when a sitting ends, and must not be typed into the next one. The
    // limit is relative to the running total: after 1000 answers the user leaves at 1250.
    void sitDown() {
        script_.dropKeys();
        leavesAt_ = answers_ + 250;
    }

    void show(const Frame&) override {}
    void bell() override {}

    char16_t readKey(const Frame& frame) override {
        if (answers_ >= leavesAt_) throw InputEnded();
        if (!script_.hasKeysLeft()) script_.type(choose(frame));
        const char16_t key = script_.readKey(frame);
        if (key == enterKey) look(RowsOf(frame));
        return key;
    }

private:
    Answers choose(const Frame& frame) {
        // At the central menu 60% take a shortcut, 36% a plain number from 1 to 22, and the last
        // 4% fall through to the choices below.
        if (IsCentralMenu(frame)) {
            if (dice_.percent(60)) return dice_.oneOf(shortcuts);
            if (dice_.percent(90)) return {std::to_string(1 + dice_.below(22))};
        }
        if (RowOf(frame, frame.cursorRow + 1).find("1/0") != std::string::npos && dice_.percent(70)) {
            return {"1"};
        }
        // Of what gets here 25% is a bare Enter, 22.5% an odd answer, and 52.5% a number, mostly
        // of one digit.
        if (dice_.percent(25)) return {""};
        if (dice_.percent(30)) return {dice_.oneOf(oddAnswers)};
        return {std::to_string(dice_.below(dice_.percent(70) ? 10 : 30))};
    }

    void look(const std::string& screen) {
        ++answers_;
        script_.forget();
        for (const char* noNumber : {" nan", " inf"}) {
            EXPECT_EQ(screen.find(noNumber), std::string::npos) << screen;
        }
        for (const std::string& landmark : landmarks) {
            if (screen.find(landmark) != std::string::npos) landmarksSeen_.insert(landmark);
        }
    }

    Dice& dice_;
    ScriptedTerminal script_;
    long answers_ = 0;
    long leavesAt_ = 0;
    std::set<std::string> landmarksSeen_;
};

using RandomAnswers = OfficeTest;

TEST_F(RandomAnswers, AndDamagedFilesNeverCrashOrHangTheSuite) {
    terminal.type(Joined({{"0"}, day::SetUpOffice(), day::PrintEverything()}));
    EXPECT_THROW(RunPrograms(office, Program::Intro), InputEnded);
    const Bytes printout = scratch.read("LPT1").substr(0, 2000);
    // What a deletion of the first engineer leaves when it is cut short at the archive prompt.
    Bytes record;
    {
        // The unfinished deletion works on copies in its own folder, so that the files in scratch
        // stay whole for the sittings below.
        const ScratchFolder folder;
        for (const char* name : {"IKA", "ST-MHX", "ARX-0"}) folder.write(name, scratch.read(name));
        Office sitting(terminal, Folder(folder.path()));
        terminal.type({"0", "22", "4", "1", "1"});
        EXPECT_THROW(RunPrograms(sitting, Program::Intro), InputEnded);
        record = folder.read("ST-MHX.DEL");
    }

    const long wanted = NumberFromEnvironment("ZU_RANDOM_ANSWERS", 20'000);
    Dice dice;
    RandomUser user(dice);
    // A sitting takes at most 250 answers, so 20000 need at least 80 sittings.
    while (user.answers() < wanted && !HasFailure()) {
        const ScratchFolder folder;
        Office sitting(user, Folder(folder.path()));
        // Decided once per sitting, so its files are either all put through Damaged or all copied
        // as they are.
        const bool damaged = dice.percent(50);
        for (const char* name : {"IKA", "ST-MHX", "ARX-0"}) {
            folder.write(name, damaged ? Damaged(scratch.read(name), dice) : scratch.read(name));
        }
        if (dice.percent(10)) folder.write("ST-MHX.DEL", damaged ? Damaged(record, dice) : record);
        if (dice.percent(30)) sitting.study.runMode = RunMode::Desk;
        user.sitDown();
        // A sitting may end by a normal return or by InputEnded; another exception leaves the test
        // body and fails the test.
        try {
            RunPrograms(sitting, Program::Intro);
        } catch (const InputEnded&) {
            // The exception can cut a printout short, so the channel is closed before LPT1 is read
            // below.
            sitting.printChannel.close();
        }
        EXPECT_TRUE(StudySlot(sitting.study).readOver({})) << "The study holds something that is no number.";
        if (folder.has("LPT1")) {
            EXPECT_THAT(ReadablePrintout(folder.read("LPT1")), testing::Not(testing::HasSubstr(" nan")));
        }
        // Nothing is expected of the joined result: the call only has to return without throwing,
        // even with a damaged KM1.
        folder.write("KM1", Damaged(printout, dice));
        JoinPrintFiles(sitting.folder);
    }
    // Takes the landmarks of all sittings together, so a small ZU_RANDOM_ANSWERS may end before
    // every one has been seen, and fail here.
    EXPECT_THAT(user.landmarksSeen(), testing::UnorderedElementsAreArray(landmarks));
}

}  // namespace
}  // namespace zu
