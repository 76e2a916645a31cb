/*
 * Plays the screen that assigns engineers to the studies, reached by answer 3 of the main menu. It
 * asks first for an engineer, by number or surname, and then for the items he takes, until an
 * empty answer or 0 leads back to the first question. In an item such as 2.2 the decimal picks one
 * of its two parts, and a bare 2 fills both.
 */
#include "core/lib/files/engineer_archive.h"
#include "permit/data/data.h"
#include "tests/support/office_test.h"

namespace zu::data {
namespace {

class AssignmentScreen : public OfficeTest {
protected:
    void addEngineers() {
        EngineerArchive engineers(office.folder);
        engineers.add({u"ΠΑΠΑΔΑΚΗΣ", u"ΝΙΚΟΣ"});
        engineers.add({u"ΠΑΠΑ", u"ΑΝΝΑ"});
        engineers.add({u"ΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΟΥ", u"ΑΛΕΞΑΝΔΡΟΣ-ΙΑΣΩΝ"});
    }
};

TEST_F(AssignmentScreen, FindsEngineersByNumberOrByTheStartOfTheSurname) {
    addEngineers();
    study.greekInputMode = true;

    // In Greek input mode PAP is read as ΠΑΠ and finds the first match, ΠΑΠΑΔΑΚΗΣ. The space after
    // ΠΑΠΑ asks for the surname to end there, which passes him over for engineer 2.
    play(DataMain, {"3", "PAP", "1", "2", "", "2", "2.2", "17", "0", "ΠΑΠΑ ", "3.2"});

    EXPECT_EQ(row(4), "  1 ΑΡΧΙΤΕΚΤΟΝΙΚΑ........ΠΑΠΑΔΑΚΗΣ ΝΙΚΟΣ            ΠΑΠΑΔΑΚΗΣ ΝΙΚΟΣ");
    EXPECT_EQ(row(5), "  2 ΣΤΑΤΙΚΑ..............ΠΑΠΑΔΑΚΗΣ ΝΙΚΟΣ            ΠΑΠΑ ΑΝΝΑ");
    EXPECT_EQ(row(6), "  3 ΘΕΡΜΟΜΟΝΩΣΗ..........                           ΠΑΠΑ ΑΝΝΑ");
    EXPECT_EQ(row(20), " 17 ΚΑΤΑΣΚΕΥΗ BETON ARME:ΠΑΠΑ ΑΝΝΑ");
    EXPECT_EQ(row(21), " ΜΗΧΑΝΙΚΟΣ (Aρ=  2 ): ΠΑΠΑ ΑΝΝΑ");
    EXPECT_EQ(tones(), 0);
}

TEST_F(AssignmentScreen, LongNamesStayInTheirPlacesAndLeaveNoTrace) {
    addEngineers();

    // The left name has 27 places and the right one 28, up to column 80. A shorter name must blank
    // the rest of the longer one, and -17 empties its item.
    play(DataMain, {"3", "3", "1", "2", "17", "-17", "", "2", "2.2"});

    EXPECT_EQ(row(4), "  1 ΑΡΧΙΤΕΚΤΟΝΙΚΑ........ΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΟΥ ΑΛΕΞΑΝΔΡΟΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΟΥ ΑΛΕΞΑΝΔΡΟΣ");
    EXPECT_EQ(row(5), "  2 ΣΤΑΤΙΚΑ..............ΧΑΤΖΗΚΩΝΣΤΑΝΤΙΝΟΥ ΑΛΕΞΑΝΔΡΟΠΑΠΑ ΑΝΝΑ");
    EXPECT_EQ(row(20), " 17 ΚΑΤΑΣΚΕΥΗ BETON ARME:");
}

TEST_F(AssignmentScreen, SaysWhyAnAnswerIsRefused) {
    addEngineers();
    study.demolition = true;
    const std::pair<Answers, std::string> cases[] = {
        {{"3", "4"}, " Σε αυτόν τον αριθμό δεν έχει καταχωρηθεί κανένας μηχανικός"},
        {{"3", "1E30"}, " Σε αυτόν τον αριθμό δεν έχει καταχωρηθεί κανένας μηχανικός"},
        {{"3", "ΠΑΠΑΣ"}, " Αυτό το όνομα δεν έχει καταχωρηθεί στο αρχείο μηχανικών"},
        {{"3", "2.5"}, ""},
        {{"3", "-2"}, ""},
    };
    for (const auto& [answers, message] : cases) {
        play(DataMain, answers);
        // The last answer of each case is the refused one, and it sounds one tone even where no
        // message is shown.
        EXPECT_EQ(row(22), message) << answers.back();
        EXPECT_EQ(tones(), 1) << answers.back();
    }

    play(DataMain, {"3", "1", "2"});
    EXPECT_EQ(row(23), "Η κατεδάφιση έχει μόνον αμοιβή επίβλεψης !");
}

TEST_F(AssignmentScreen, RemovesEngineersEvenWithoutTheirFile) {
    study[StudyKind::Static].engineerAssignment = Assigned(7, 8);
    study.concreteEngineer = EngineerNumber(7);

    // Engineer 0 turns the items that follow into removals. No archive is written in this test, so
    // they must work without looking up a name.
    EXPECT_EQ(play(DataMain, {"3", "0", "2.1", "17", "", "", "5"}), Program::Menu);

    EXPECT_TRUE(shown("\n" + std::string(20, ' ') + "Διαγραφή Μηχανικού\n"));
    EXPECT_EQ(study[StudyKind::Static].engineerAssignment.code(), 8);
    EXPECT_EQ(study.concreteEngineer, nobody);
}

}  // namespace
}  // namespace zu::data
