#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "core/intro/intro.h"
#include "core/intro/unfinished_deletion.h"
#include "core/lib/files/study_slot.h"
#include "core/vault/vault.h"
#include "file_faults.h"
#include "suite/suite.h"
#include "tests/support/office_test.h"
#include "tests/support/slot_bytes.h"

namespace zu {
namespace {

using Files = std::map<std::string, Bytes>;

/// Engineers "E1 N", "E2 N" and so on, in the order given.
Bytes EngineersFile(std::initializer_list<int> numbers, int blankEngineers = 0) {
    Bytes content;
    for (const int number : numbers) {
        const std::string surname = "E" + std::to_string(number);
        content +=
            Bytes(400, ' ').replace(0, surname.size(), surname).replace(20, 1, "N").replace(210, 4, "9999");
    }
    return content + Bytes(400 * static_cast<std::size_t>(blankEngineers), ' ');
}

Bytes Archive(std::initializer_list<int> assignments) {
    Bytes content;
    for (const int code : assignments) content += SlotBytes().assignment(2, code).bytes;
    return content;
}

/// Engineer 2 of 3 is deleted. The archives as they are before, and as they must be after it.
const Files before = {
    {"ST-MHX", EngineersFile({1, 2, 3})},
    {"ARX-0", Archive({302, 203})},
    {"ARX-1", Archive({201})},
};
const Files after = {
    {"ST-MHX", EngineersFile({1, 3}, 1)},
    {"ARX-0", Archive({200, 2})},
    {"ARX-1", Archive({1})},
};

const Answers deletion = {"22", "4", "2", "1", "0", "1", "", "1", "5"};

/// How the record of a deletion knows a content: FNV-1a, in sixteen hexadecimal digits.
std::string FingerprintOf(BytesView content) {
    std::uint64_t value = 14695981039346656037u;
    for (const char byte : content) value = (value ^ static_cast<unsigned char>(byte)) * 1099511628211u;
    std::string digits(16, '0');
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, value /= 16) {
        *digit = "0123456789abcdef"[value % 16];
    }
    return digits;
}

/// The lines of a record under the line that checks them.
Bytes Checked(const Bytes& lines) {
    return "CHECK " + FingerprintOf(lines) + "\n" + lines;
}

class EngineerDeletion : public OfficeTest {
protected:
    void SetUp() override { put(before); }

    /// From the central menu, which catches the file errors.
    void work(const Answers& answers) {
        play(
            [](Office& at) {
                RunPrograms(at, Program::Menu);
                return Program::None;
            },
            answers);
    }

    /// The suite starts again, in a new process with a new study.
    void startAgain(const Answers& answers) {
        study = FreshStudy();
        EXPECT_EQ(play(intro::IntroMain, answers), Program::Menu);
    }

    /// The engineers' file, the archives and the record of a deletion; not the drafts that a kill leaves.
    Files files() const {
        Files all;
        for (const std::string& name : scratch.names()) {
            if (name.starts_with("ST-MHX") || name.starts_with("ARX-")) all[name] = scratch.read(name);
        }
        return all;
    }

    /// Runs the errand with a kill at that file operation, and returns the files as the kill left them;
    /// nothing when the errand needs fewer operations.
    std::optional<Files> killedAt(int operation, const std::function<void()>& errand) {
        study = FreshStudy();
        Files killed;
        const FileFault fault(operation, [&] {
            killed = files();
            terminal.dropKeys();
        });
        errand();
        if (!fault.hasStruck()) return std::nullopt;
        return killed;
    }

    void put(const Files& files) const {
        for (const std::string& name : scratch.names()) std::filesystem::remove(scratch / name);
        for (const auto& [name, content] : files) scratch.write(name, content);
    }
};

TEST_F(EngineerDeletion, CutShortAtTheArchivePromptIsFinishedAtTheNextStart) {
    work({"22", "4", "2", "1", "0"});
    EXPECT_EQ(scratch.read("ARX-0"), after.at("ARX-0"));
    EXPECT_EQ(scratch.read("ARX-1"), before.at("ARX-1"));

    startAgain({"", "0"});

    EXPECT_TRUE(
        shown(" Η διαγραφή του μηχανικού με AA= 2 δεν είχε ολοκληρωθεί.\n Ολοκληρώθηκε τώρα.\n"
              " Ενημερώθηκαν τα αρχεία μελετών:\n ARX-1\n"));
    EXPECT_EQ(files(), after);
}

// A link that leads to itself stands for an archive that cannot be looked at: each look at it fails.
TEST_F(EngineerDeletion, IsRefusedWithNothingChangedWhenAnArchiveCannotBeLookedAt) {
    std::filesystem::create_symlink("ARX-2", scratch / "ARX-2");

    work({"22", "4", "2", "1", ""});

    EXPECT_TRUE(shown(" Σφάλμα στο αρχείο " + (scratch / "ARX-2").string() + "\n"));
    std::filesystem::remove(scratch / "ARX-2");
    EXPECT_EQ(files(), before);
}

TEST_F(EngineerDeletion, IsFinishedOnlyOnceEachArchiveCanBeLookedAtAgain) {
    work({"22", "4", "2", "1", "0"});
    std::filesystem::rename(scratch / "ARX-1", scratch / "KEPT");
    std::filesystem::create_symlink("ARX-1", scratch / "ARX-1");

    study = FreshStudy();
    EXPECT_EQ(play(intro::IntroMain, {""}), Program::None);
    EXPECT_TRUE(shown(" Σφάλμα στο αρχείο " + (scratch / "ARX-1").string() + "\n"));
    EXPECT_TRUE(scratch.has("ST-MHX.DEL"));

    std::filesystem::remove(scratch / "ARX-1");
    std::filesystem::rename(scratch / "KEPT", scratch / "ARX-1");
    startAgain({"", "0"});
    EXPECT_EQ(files(), after);
}

TEST_F(EngineerDeletion, AnArchiveThatCouldNotBeRenumberedKeepsTheRecordUntilAStartRenumbersIt) {
    const Bytes unnamed = Archive({301});  // never named, so never renumbered
    Files withUnnamed = before;
    withUnnamed["ARX-2"] = unnamed;
    put(withUnnamed);
    std::filesystem::create_directory(scratch / ".ARX-1.new");  // in the way of the draft, even for root

    work({"22", "4", "2", "1", "0", "1", "", "1", "", "5"});
    EXPECT_TRUE(shown(" Το αρχείο ΔΕΝ ενημερώθηκε. Μπορείτε να δώσετε ξανά το όνομά του.\n"));
    EXPECT_TRUE(
        shown(" ΔΕΝ ενημερώθηκαν τα αρχεία μελετών:\n ARX-1\n"
              " Θα ενημερωθούν πριν τα χρησιμοποιήσετε, ή όταν ξεκινήσετε πάλι το πρόγραμμα.\n"));
    EXPECT_EQ(scratch.read("ARX-0"), after.at("ARX-0"));
    EXPECT_EQ(scratch.read("ARX-1"), before.at("ARX-1"));

    // A second deletion would put its own record in the place of this one.
    const Files kept = files();
    work({"22", "4", "", "5"});
    EXPECT_TRUE(shown(" Η προηγούμενη διαγραφή μηχανικού δεν έχει ολοκληρωθεί.\n"));
    EXPECT_EQ(files(), kept);

    study = FreshStudy();
    EXPECT_EQ(play(intro::IntroMain, {""}), Program::None);
    EXPECT_TRUE(shown(" Διορθώστε το πρόβλημα και ξεκινήστε πάλι το πρόγραμμα.\n"));
    EXPECT_EQ(files(), kept);

    std::filesystem::remove(scratch / ".ARX-1.new");
    startAgain({"", "0"});
    EXPECT_TRUE(shown(" Ολοκληρώθηκε τώρα.\n Ενημερώθηκαν τα αρχεία μελετών:\n ARX-1\n"));
    Files expected = after;
    expected["ARX-2"] = unnamed;
    EXPECT_EQ(files(), expected);
}

TEST_F(EngineerDeletion, AnArchiveLeftBehindIsRenumberedBeforeTheVaultReadsItOrSavesIntoIt) {
    std::filesystem::create_directory(scratch / ".ARX-1.new");
    work({"22", "4", "2", "1", "0", "1", "", "1", "", "5"});
    ASSERT_EQ(scratch.read("ARX-1"), before.at("ARX-1"));

    // While it cannot follow, the vault does not take it up: a study read from it would name the wrong
    // engineers, and one saved into it would be renumbered with the old ones.
    work({"21", "1", "1", "", "8"});
    EXPECT_TRUE(shown(" Σφάλμα στο αρχείο " + (scratch / "ARX-1").string() + "\n"));
    EXPECT_EQ(study.archiveName, u"0");
    EXPECT_EQ(scratch.read("ARX-1"), before.at("ARX-1"));

    std::filesystem::remove(scratch / ".ARX-1.new");
    study.projectTitle = u"ΟΙΚΙΑ";
    work({"21", "1", "1", "4", "", "8"});
    EXPECT_TRUE(shown(" Η Μελέτη αυτή καταχωρήθηκε στο αρχείο  ARX-1   με AA= 2\n"));
    const Bytes saved = scratch.read("ARX-1");
    EXPECT_EQ(saved.substr(0, StudySlot::size), after.at("ARX-1"));
    EXPECT_EQ(saved.size(), 2 * StudySlot::size);

    // The start finds it done by what it holds, although it holds more than the renumbering gave it.
    startAgain({"", "0"});
    EXPECT_TRUE(shown(" Ολοκληρώθηκε τώρα.\n\n"));
    EXPECT_EQ(scratch.read("ARX-1"), saved);
    EXPECT_FALSE(scratch.has("ST-MHX.DEL"));
}

TEST_F(EngineerDeletion, AnArchiveChangedOtherwiseSinceIsNeitherTakenForRenumberedNorRenumbered) {
    work({"22", "4", "2", "1", "0"});
    // Put back from a copy, say: neither as it was nor as the renumbering made it.
    const Bytes copied = Archive({302, 203, 3});
    scratch.write("ARX-0", copied);
    // Emptied: there is nothing in it to renumber.
    scratch.write("ARX-1", "");

    startAgain({"", "0"});

    EXPECT_TRUE(
        shown(" Ολοκληρώθηκε τώρα.\n"
              " ΔΕΝ ενημερώθηκαν τα αρχεία μελετών που άλλαξαν από τότε με άλλον τρόπο:\n ARX-0\n"
              " Ελέγξτε τους μηχανικούς των μελετών τους.\n"));
    EXPECT_EQ(scratch.read("ARX-0"), copied);
    EXPECT_EQ(scratch.read("ARX-1"), "");
    EXPECT_FALSE(scratch.has("ST-MHX.DEL"));
}

TEST_F(EngineerDeletion, ADamagedRecordChangesNothingAndSaysWhatTheOfficeCanDo) {
    work({"22", "4", "2", "1", "0"});  // the engineer is gone and ARX-0 renumbered, but not ARX-1
    scratch.write("IKA", Bytes(40, ' '));
    const Bytes record = scratch.read("ST-MHX.DEL");
    const Bytes lines = record.substr(record.find('\n') + 1);
    const std::string ika = FingerprintOf(scratch.read("IKA"));
    const Bytes ikaLine = ika + " " + ika + " IKA\n";
    const Bytes earlier = "2\n" + FingerprintOf(before.at("ST-MHX")) + " ST-MHX\n";
    const std::string archiveLine = FingerprintOf(before.at("ARX-0")) + " ARX-0\n";
    Bytes digitChanged = record;
    const std::size_t digit = digitChanged.find(" ARX-0") - 1;
    digitChanged[digit] = digitChanged[digit] == '0' ? '1' : '0';
    Bytes longest = earlier;
    for (int line = 0; line < 200'000; ++line) longest += archiveLine;

    const std::pair<const char*, Bytes> damaged[] = {
        {"a digit changed in an archive's line", digitChanged},
        {"cut in an archive's line", record.substr(0, record.find(" ARX-0") + 3)},
        {"cut in the engineers' line", record.substr(0, record.find(" ST-MHX"))},
        {"a file of the office that is no archive", Checked(lines + ikaLine)},
        {"a name that leads out of the folder", Checked(lines + ika + " " + ika + " ARX-0/../IKA\n")},
        {"an archive twice", Checked(lines + lines.substr(lines.rfind('\n', lines.size() - 2) + 1))},
        {"the engineers' file among the archives", Checked(lines + ika + " " + ika + " ST-MHX\n")},
        {"an engineer who cannot be", Checked("100" + lines.substr(1))},
        {"no line but the check", Checked("")},
        {"of the earlier version, with a file that is no archive", earlier + ika + " IKA\n"},
        {"of the earlier version, cut in a line", earlier + archiveLine.substr(0, 20)},
        {"of the earlier version, longer than any that the office writes", longest},
    };
    for (const auto& [damage, content] : damaged) {
        SCOPED_TRACE(damage);
        scratch.write("ST-MHX.DEL", content);
        const Files withDamage = files();

        study = FreshStudy();
        EXPECT_EQ(play(intro::IntroMain, {""}), Program::None);

        EXPECT_TRUE(shown(" Το αρχείο " + (scratch / "ST-MHX.DEL").string() + " είναι κατεστραμμένο.\n"));
        EXPECT_TRUE(shown(" βάλτε τα στη θέση τους. Σβήστε μετά το αρχείο ST-MHX.DEL και ξεκινήστε πάλι\n"));
        EXPECT_EQ(files(), withDamage);
    }
}

TEST_F(EngineerDeletion, ARecordOfTheEarlierVersionIsFinishedAsItMeant) {
    work({"22", "4", "2", "1", "0"});
    Bytes record = "2\n";
    for (const std::string name : {"ST-MHX", "ARX-0", "ARX-1"}) {
        record += FingerprintOf(before.at(name)) + " " + name + "\n";
    }
    put({{"ST-MHX", after.at("ST-MHX")},
         {"ARX-0", after.at("ARX-0")},
         {"ARX-1", before.at("ARX-1")},
         {"ST-MHX.DEL", record}});

    startAgain({"", "0"});

    EXPECT_TRUE(shown(" Ολοκληρώθηκε τώρα.\n Ενημερώθηκαν τα αρχεία μελετών:\n ARX-1\n"));
    EXPECT_EQ(files(), after);
}

TEST_F(EngineerDeletion, AKillAtAnyFileOperationLeavesAllOldOrAllNewOnceStartedAgain) {
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        put(before);
        const auto killed = killedAt(operation, [&] { work(deletion); });
        if (!killed) {
            EXPECT_EQ(files(), after);
            break;
        }

        put(*killed);
        // A record that names nobody yet is from before the deletion began, and is dropped without a word.
        const bool begun = killed->contains("ST-MHX.DEL") && !killed->at("ST-MHX.DEL").empty();
        startAgain(begun ? Answers{"", "0"} : Answers{"0"});
        EXPECT_EQ(static_cast<bool>(shown("δεν είχε ολοκληρωθεί.")), begun);
        const Files now = files();
        EXPECT_TRUE(now == before || now == after);
        EXPECT_FALSE(scratch.has("ST-MHX.DEL"));
    }
}

TEST_F(EngineerDeletion, AKillAtAnyFileOperationOfTheStartThatFinishesItLeavesTheRestToTheNextStart) {
    work({"22", "4", "2", "1", "0"});  // ARX-1 is left to the start
    const Files cut = files();
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE("operation " + std::to_string(operation));
        put(cut);
        const auto killed = killedAt(operation, [&] {
            play(
                [](Office& at) {
                    return intro::FinishUnfinishedDeletion(at) ? Program::Menu : Program::None;
                },
                {""});
        });
        if (!killed) {
            EXPECT_EQ(files(), after);
            break;
        }

        put(*killed);
        startAgain(killed->contains("ST-MHX.DEL") ? Answers{"", "0"} : Answers{"0"});
        EXPECT_EQ(files(), after);
    }
}

TEST_F(EngineerDeletion, IsRefusedWithNothingChangedWhenTheDiskCannotHoldTheLargestArchive) {
    // Twenty studies take 38400 bytes, ten blocks of 4 KB, and the record of the deletion one more.
    put({{"ST-MHX", before.at("ST-MHX")},
         {"ARX-0", Archive({302, 203, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1})}});
    const Files beforeRefusal = files();
    {
        const SmallDisk disk(30000);
        work({"22", "4", "2", "1", "", "5"});
    }
    EXPECT_TRUE(
        shown(" Δεν υπάρχει αρκετός ελεύθερος χώρος για την ενημέρωση των αρχείων.\n"
              " Χρειάζονται 44 KB ελεύθερου χώρου.\n Ο μηχανικός ΔΕΝ διαγράφηκε.\n"));
    EXPECT_EQ(files(), beforeRefusal);

    {
        const SmallDisk disk(44 * 1024);
        work({"22", "4", "2", "1", "0", "", "1", "5"});
    }
    EXPECT_EQ(scratch.read("ST-MHX"), after.at("ST-MHX"));
    EXPECT_EQ(scratch.read("ARX-0").substr(0, 2 * 1920), Archive({200, 2}));
    EXPECT_FALSE(scratch.has("ST-MHX.DEL"));
}

TEST_F(EngineerDeletion, ASaveOrADeletionOfAStudyThatFindsTheDiskFullSaysHowMuchRoomItNeeds) {
    // A save into twenty studies writes 21 × 1920 = 40320 bytes anew, and a deletion 38400: ten blocks each.
    const Bytes twenty = Archive({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    for (const Answers& answers : {Answers{"4", "", "8"}, Answers{"6", "1", "1", "", "8"}}) {
        put({{"ARX-0", twenty}});
        study.projectTitle = u"ΟΙΚΙΑ";
        {
            const SmallDisk disk(1000);
            EXPECT_EQ(play(vault::VaultMain, answers), Program::Menu);
        }
        EXPECT_TRUE(shown(" Δεν υπάρχει ελεύθερος χώρος.\n Χρειάζονται 40 KB ελεύθερου χώρου.\n"));
        EXPECT_EQ(scratch.read("ARX-0"), twenty);
    }
}

}  // namespace
}  // namespace zu
