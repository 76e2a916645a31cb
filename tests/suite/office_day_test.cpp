#include "tests/support/office_day.h"

#include <gmock/gmock.h>

#include "tests/support/printout.h"
#include "tests/support/tmux_terminal.h"

namespace zu {
namespace {

using testing::HasSubstr;

/// A day's work with the built ZU-INTRO in a real terminal. Every figure was worked out apart from the suite.
class OfficeDay : public testing::Test {
protected:
    void start() {
        terminal.type({"clear; rm -f LPT1; ZU-INTRO; echo status $?"});
        ASSERT_TRUE(terminal.shows("Θέλετε τις οδηγίες χρήσεως;"));
    }

    /// Leaves the suite, and returns what has been printed since it started.
    std::string leave() {
        terminal.type({"20"});
        EXPECT_TRUE(terminal.shows("status 0"));
        return ReadablePrintout(office.read("LPT1"));
    }

    void expectTaxesOnScreen() {
        terminal.type({"17", "5"});
        // The sheet is whole once its last line is there, so that a wrong figure fails at once.
        ASSERT_TRUE(terminal.shows("<ENTER>=Επιστροφή στο κεντρικό MENU"));
        const std::string sheet = terminal.screen();
        EXPECT_THAT(sheet, HasSubstr("ΣΥΝΟΛΙΚΟ ΚΟΣΤΟΣ =   19948"));
        EXPECT_THAT(sheet, HasSubstr("προκαταβολή IKA=  860.40"));
        terminal.type({""});
    }

    ScratchFolder office;
    TmuxTerminal terminal{office.path(), 80, 25};
};

void ExpectInOrder(const std::string& printout, const std::vector<std::string>& texts) {
    std::size_t place = 0;
    for (const std::string& text : texts) {
        place = printout.find(text, place);
        ASSERT_NE(place, std::string::npos) << text << " is missing or out of order in:\n" << printout;
    }
}

TEST_F(OfficeDay, RunsAllFourteenPrograms) {
    start();
    terminal.type({"1", "1"});
    ASSERT_TRUE(terminal.shows("ΑΝΤΙ ΠΡΟΛΟΓΟΥ"));
    terminal.type(Joined({Answers(24), {"3", "0"}, day::SetUpOffice()}));
    expectTaxesOnScreen();
    terminal.type(day::PrintEverything());
    ExpectInOrder(leave(), {
                               "ΣΥΝΟΛΟ     460.00     33040",
                               "ΣΥΝΟΛΟ        7840        5779       13619",
                               "ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ",
                               "ΑΝΑΛΥΤΙΚΗ ΕΚΤΥΠΩΣΗ ΤΡΟΠΟΥ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ",
                               "ΣΥΝΟΛΟ ΤΑΜΕΙΩΝ ΠΟΛΥΧΡΩΜΟΥ= 1376.85",
                               "ΕΡΓΑΤΙΚΗ ΔΑΠΑΝΗ = 478 x 50 = 23900 ΕΥΡΩ",
                               "Π Ι Ν Α Κ Α Σ   1 (β)",
                               "ΕΝΤΥΠΟ Α",
                               "       108600",
                               "ΕΝΤΥΠΟ Γ",
                               "        28000",
                               "ΕΝΤΥΠΟ Δ",
                               "         7500",
                               "Α Ρ Χ Ι Κ Ο Σ",
                               "      144100",
                               "Α Ι Τ Η Σ Η",
                               "Την  μελέτη  για ΣΤΑΤΙΚΑ.............. ΒΛΑΧΟΣ ΠΕΤΡΟΣ",
                               "Ο υπογράφων ΔΗΜΟΥ ΑΝΝΑ",
                               "ΩΠΛΙΣΜΕΝΟΥ ΣΚΥΡΟΔΕΜΑΤΟΣ",
                               "Ολικό σύνολο       13619 ",
                               "ΣΤΑΔΙΑ ΕΛΕΓΧΟΥ",
                               "Σύνολο                           918.72",
                               "Π Λ Η Ρ Ο Φ Ο Ρ Ι Α Κ Α",
                               "Ο υπογεγραμμένος ΒΛΑΧΟΣ ΠΕΤΡΟΣ",
                               "Ο υπογεγραμμένος διπλ. Μηχανικός ΑΛΕΞΙΟΥ ΜΑΡΙΑ",
                               "ΓΕΝΙΚΟ ΣΥΝΟΛΟ         7840      5779     13619",
                           });

    // The study comes back with its figures, and with the renumbering after an engineer has left.
    start();
    terminal.type({"0", "22", "4", "1", "1", "0", "", "1", "5", "21", "5", "1", "8", "11", "3"});
    EXPECT_TRUE(terminal.shows("ΑΡΧΙΤΕΚΤΟΝΙΚΑ........\n  2 ΣΤΑΤΙΚΑ..............ΒΛΑΧΟΣ ΠΕΤΡΟΣ"));
    terminal.type({"", "5"});
    expectTaxesOnScreen();

    // Two unauthorised houses of 120 m². Under the law: 10620 € are 3618765 drachmae, times 1.2 for the
    // usual quality 36187.65 a square metre, and 35 times that is the fine.
    const Answers house = {"19", "0", "13", "2", "120", ""};
    const Answers taxesWithoutFees = {"18", "1", "5"};
    terminal.type(Joined({house, {"9", "9"}, taxesWithoutFees, house, {"9", "8", ""}, taxesWithoutFees}));
    ExpectInOrder(leave(), {
                               "ΣΥΜΒΑΤΙΚΗ ΑΞΙΑ ΑΥΘΑΙΡΕΤΟΥ = 7043  ΕΥΡΩ",
                               "ΠΡΟΣΤΙΜΟ ΑΝΕΓΕΡΣΗΣ        = 3522  ΕΥΡΩ",
                               "Π Ι Ν Α Κ Α Σ   1 (α)",
                               "( 50 X .2 + 50 X .3 + 20 X .5 ) X 36187.65 = 1266568 ",
                               "Π Ι Ν Α Κ Α Σ   1 (α)",
                           });
}

}  // namespace
}  // namespace zu
