/*
 * Plays scripted answers through StaffMain and checks the screen text, the tones and the files
 * left behind. The list of engineers in ST-MHX is filled by employ or through the add screen, and
 * engineers() reads it back. Deletion reaches furthest, since it also shifts the numbers held in
 * the open study and in the study archives that the user names. Answers queued with terminal.type
 * come before those handed to play, so the order of the calls is the order of the dialogue.
 */
#include "core/staff/staff.h"

#include <filesystem>

#include "core/lib/files/engineer_archive.h"
#include "tests/support/office_test.h"
#include "tests/support/slot_bytes.h"

namespace zu::staff {
namespace {

using testing::ElementsAre;

class Staff : public OfficeTest {
protected:
    /// Engineers "E1 N", "E2 N" and so on.
    void employ(int count) {
        Bytes content;
        for (int number = 1; number <= count; ++number) {
            const std::string surname = "E" + std::to_string(number);
            // Each replacement is as long as what it overwrites, so a record stays at 400 bytes
            // and the next one starts in its place. The surname begins at byte 0 and the first
            // name at byte 20.
            content += Bytes(400, ' ')
                           .replace(0, surname.size(), surname)
                           .replace(20, 1, "N")
                           .replace(210, 4, "9999");
        }
        scratch.write("ST-MHX", content);
    }

    // Builds a new archive object at each call, so a check does not lean on one made before the
    // screens ran.
    EngineerArchive engineers() const { return EngineerArchive(office.folder); }
};

/// The nineteen answers of the add screen, "3" to "19" after the two names, and the one to "ΣΩΣΤΑ".
Answers Particulars(const std::string& surname, const std::string& confirmation) {
    Answers answers = {surname, "0"};
    // Each answer is the number of its own item, so a value stored in the wrong field shows up
    // when the record is compared.
    for (int item = 3; item <= 19; ++item) answers.push_back(std::to_string(item));
    answers.push_back(confirmation);
    return answers;
}

TEST_F(Staff, TheMenuRefusesAllButItsFiveItems) {
    EXPECT_EQ(play(StaffMain, {"", "6", "1.5", "5"}), Program::Menu);
    // One tone for each refused answer: the empty one, 6 and 1.5.
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(row(13), " ΕΚΛΟΓΗ : 5");
}

TEST_F(Staff, AddsAnEngineerOnlyOnceConfirmed) {
    terminal.type({"3"});
    terminal.type(Particulars("ΛΑΘΟΣ", "0"));
    // A surname longer than its 20 letters is refused, and asked for again.
    terminal.type({"ΠΑΠΑΔΟΠΟΥΛΟΣ-ΚΑΡΑΓΙΑΝΝΗΣ", ""});
    // Exactly at the limit: 12 letters, a dash and 7 more make 20.
    terminal.type(Particulars("ΠΑΠΑΔΟΠΟΥΛΟΣ-ΚΑΡΑΓΙΑ", "1"));
    play(StaffMain, {"", "2", "1"});

    EXPECT_TRUE(shown("\n Μη δίνετε περισσότερα από 20 στοιχεία\n"));

    // The question for the first name is written in Latin letters.
    EXPECT_TRUE(
        shown(" ONOMA..................:0\n ΠΑΤΡΩΝΥΜΟ..............:3\n\n ΕΙΔΙΚΟΤΗΤΑ.............:4\n"));
    EXPECT_TRUE(shown(" ΣΩΣΤΑ; 1/0:1\n Τα στοιχεία αυτά καταχωρήθηκαν στο αρχείο μηχανικών με ΑΑ= 1\n"));
    // The first set of particulars was answered with 0, so it left no record and this engineer
    // gets number 1.
    EXPECT_EQ(engineers().count(), 1);
    EXPECT_EQ(engineers()[EngineerNumber(1)],
              (EngineerRecord{u"ΠΑΠΑΔΟΠΟΥΛΟΣ-ΚΑΡΑΓΙΑ", u"0", u"3", u"4", u"5", u"6", u"7", u"8", u"9", u"10",
                              u"11", u"12", u"13", u"14", u"15", u"16", u"17", u"18", u"19"}));
    EXPECT_EQ(row(2), " ΔΩΣΤΕ ΑΡΙΘΜΟ :  1");
    EXPECT_EQ(row(21), " 19  ΕΚΔΟΥΣΑ ΑΡΧΗ...........19");
    EXPECT_EQ(row(23), " Αν θέλετε να τροποποιήσετε κάτι δώστε AA=");
}

TEST_F(Staff, RefusesANamesakeAndAHundredthEngineer) {
    employ(8);
    EXPECT_EQ(play(StaffMain, {"3", "0", "3", "E7", "N", "", "5"}), Program::Menu);
    EXPECT_TRUE(shown(" ΤΟ ΟΝΟΜΑ ΑΥΤΟ ΕΧΕΙ ΚΑΤΑΧΩΡΗΘΗ ΜΕ AA= 7\n"));
    EXPECT_EQ(engineers().count(), 8);
    // Only both names together make a namesake.
    terminal.type({"3"});
    terminal.type(Particulars("E7", "1"));
    EXPECT_EQ(play(StaffMain, {"", "5"}), Program::Menu);
    EXPECT_EQ(engineers().count(), 9);
    EXPECT_EQ(engineers()[EngineerNumber(9)].firstName, u"0");

    employ(99);
    // No surname follows the 3, because a full list is refused before any name is asked for.
    EXPECT_EQ(play(StaffMain, {"3", "", "5"}), Program::Menu);
    EXPECT_TRUE(shown("ΤΟ ΑΡΧΕΙΟ ΔΕΝ ΔΕΧΕΤΑΙ ΠΕΡΙΣΣΟΤΕΡΟΥΣ ΑΠΟ 99 ΜΗΧΑΝΙΚΟΥΣ"));
}

TEST_F(Staff, ListsTwentyEngineersToAScreen) {
    // One more than a screen holds, so number 21 has to appear on a second screen.
    employ(21);
    engineers().change(EngineerNumber(21), &EngineerRecord::speciality, u"ΑΡΧΙΤΕΚΤΩΝ");
    play(StaffMain, {"1", ""});

    EXPECT_TRUE(shown(" 20  E20                  N\n ΟΘΟΝΗ ΠΛΗΡΗΣ\n"));
    EXPECT_TRUE(shown("\n" + std::string(75, '-') + "\n"));
    EXPECT_EQ(row(4), " 21  E21                  N                    ΑΡΧΙΤΕΚΤΩΝ");
    EXPECT_EQ(row(6), " ΤΕΛΟΣ ΑΡΧΕΙΟΥ");
}

TEST_F(Staff, CorrectsOneItemAtATime) {
    employ(2);
    EXPECT_EQ(play(StaffMain, {"2", "1e30", "", "2", "-1", "2", "20",     "1", "0",
                               "",  "1",    "", "2", "0",  "5", "ΟΔΟΣ 1", "5", std::string(41, 'x'),
                               "",  "",     "5"}),
              Program::Menu);

    EXPECT_TRUE(shown("\nΔΕΝ ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΚΑΤΑΧΩΡΗΜΕΝΟΣ ΜΕ ΑΥΤΟΝ ΤΟΝ ΑΡΙΘΜΟ !"));
    EXPECT_TRUE(shown("Δεν μπορείτε να διαγράψετε παντελώς το επώνυμο !"));
    EXPECT_TRUE(shown(" Μη δίνετε περισσότερα από 40 στοιχεία"));
    EXPECT_EQ(tones(), 5);
    // A 0 empties an item, so the N that employ wrote as first name is gone, while the surname
    // refuses to be emptied. The address of 41 letters is refused too, and leaves the one typed
    // before it.
    EXPECT_EQ(engineers()[EngineerNumber(2)], (EngineerRecord{.surname = u"E2", .officeAddress = u"ΟΔΟΣ 1"}));
}

TEST_F(Staff, ADeletionRenumbersTheStudyAndEachNamedArchiveOnce) {
    employ(4);
    study[StudyKind::Static].engineerAssignment = Assigned(3, 2);
    study.concreteEngineer = EngineerNumber(4);
    // The stored number packs two engineers as hundreds and units: 402 is 4 and 2.
    const Bytes stored = SlotBytes().assignment(2, 402).bytes;
    for (const char* name : {"ARX-A", "ARX-B"}) scratch.write(name, stored);
    std::filesystem::create_symlink("ARX-A", scratch / "ARX-LINK");

    EXPECT_EQ(
        play(StaffMain, {"4", "5", "", "2", "0", "4", "2", "1", "a", "", "0", "A", "link", "", "1", "5"}),
        Program::Menu);

    // The names follow 43 blanks on the row below the dashes, and go on in the print zones.
    EXPECT_TRUE(
        shown(std::string(75, '-') + "\n" + std::string(43, ' ') + " ARX-A        ARX-B         ARX-LINK\n"));
    EXPECT_EQ(engineers().count(), 3);
    EXPECT_EQ(engineers()[EngineerNumber(2)].surname, u"E3");
    EXPECT_EQ(study[StudyKind::Static].engineerAssignment, Assigned(2, 0));
    EXPECT_EQ(study.concreteEngineer, EngineerNumber(3));
    // With engineer 2 deleted, 4 becomes 3 and 2 becomes 0, so 402 turns into 300. The link leads
    // to this same file; renumbering it a second time would have taken the 3 down to 2 and left
    // 200.
    EXPECT_EQ(scratch.read("ARX-A"), SlotBytes().assignment(2, 300).bytes);
    // Listed on the screen but not named in the answers, so it keeps its old numbers.
    EXPECT_EQ(scratch.read("ARX-B"), stored);
}

TEST_F(Staff, AnArchiveThatIsMistypedOrFailsIsReportedAndMayBeNamedAgain) {
    employ(1);
    // A directory bearing an archive's name makes opening it fail, and the file inside shows
    // whether a typed slash is followed. Were it followed, the 101 in that file would lose
    // engineer 1.
    std::filesystem::create_directory(scratch / "ARX-D");
    scratch.write("ARX-D/X", SlotBytes().assignment(1, 101).bytes);

    EXPECT_EQ(play(StaffMain, {"4", "1", "1", "*", "D/X", "D", "D"}), std::nullopt);

    EXPECT_TRUE(shown(" ARX-*\n Δεν υπάρχει αρχείο με αυτό το όνομα.\n ARX-D/X\n ARX-D\n Σφάλμα στο αρχείο"));
    EXPECT_EQ(tones(), 3 + 4);
    // The script ends at the prompt, so the record of the deletion waits for the next start.
    EXPECT_THAT(scratch.names(), ElementsAre("ARX-D", "ST-MHX", "ST-MHX.DEL"));
    EXPECT_EQ(scratch.read("ARX-D/X"), SlotBytes().assignment(1, 101).bytes);
}

}  // namespace
}  // namespace zu::staff
