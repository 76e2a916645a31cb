/*
 * Checks what the central menu draws, which program an item hands over to and which items it turns
 * away. A hand-over shows as the Program that play() returns, with the typed answer left in
 * study.workText for the next program; a refusal stays on the menu, where answer() can check it.
 */
#include "menu_fixture.h"

namespace zu::menu {
namespace {

using CentralMenu = MenuTest;

TEST_F(CentralMenu, ShowsTheStudy) {
    study.budget = 123456;
    study.regionalPrice = 58.5;
    study.lambda = 0.23;
    answer({"+"});
    ExpectPrintout(screen(), "core/menu/central_menu.txt");

    study.runMode = RunMode::Desk;
    study.specialCase = SpecialCase::ChangeOfUse;
    study.modificationBudget = 900;
    answer({"+"});
    EXPECT_TRUE(study.pausePerPage);
    EXPECT_EQ(row(2), "       ============================  Προϋπολογισμός διαρυθμίσεων=       900");
    EXPECT_EQ(row(16), " 13 ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΜΕ ΒΑΣΗ ΤΟ ΕΜΒΑΔΟΝ  Τα έντυπα θα εκτυπωθούν ΟΛΑ ΜΑΖΙ στο");
    // Cells count from 0 and row() from 1, so this is row 16, column 40: the first letter of the
    // message beside item 13.
    EXPECT_EQ(office.console.frame().cells[15][39].foreground, Colour::LightRed);
}

TEST_F(CentralMenu, HandsOverWithTheAnswerAsTyped) {
    study.budget = 1000;
    giveFees();
    const std::pair<std::string, Program> roads[] = {
        {"11", Program::Wages}, {"11.1", Program::Cost}, {"14", Program::Split},  {"15", Program::Split},
        {"16", Program::Wages}, {"17", Program::Wages},  {"018", Program::Wages}, {"19", Program::Intro},
        {"20", Program::None},  {"21", Program::Wages},  {"22", Program::Staff}};
    for (const auto& [typed, program] : roads) {
        EXPECT_EQ(play(MenuMain, {typed}), program) << typed;
        // The text must arrive unchanged, 018 with its zero, because the receiver may compare it
        // literally: the split program knows 14 but not 014.
        EXPECT_EQ(study.workText, Text(typed.begin(), typed.end()));
    }
    // IKA holds the settings that the fixture wrote; no hand-over may add another file.
    EXPECT_THAT(scratch.names(), testing::ElementsAre("IKA"));
}

TEST_F(CentralMenu, RefusesWhatTheStudyIsNotReadyFor) {
    // 11.1 is a real item, refused here for want of a budget. It opens further down once the
    // budget is 1000.
    answer({"", "0", "23", "2.5", "14", "11.1"});
    EXPECT_EQ(tones(), 6);

    answer({"16", "1", "17", "0"});
    EXPECT_TRUE(shown(" Δεν έχετε καθορίσει αμοιβές !"));
    EXPECT_EQ(play(MenuMain, {"18", "1"}), Program::Wages);

    // The building cost is for a building to be put up: a new one, or a modification with more area.
    study.budget = 1000;
    study.specialCase = SpecialCase::ModificationMoreArea;
    EXPECT_EQ(play(MenuMain, {"11.1"}), Program::Cost);
    for (const SpecialCase standing : {SpecialCase::Survey, SpecialCase::ModificationSameArea}) {
        study.specialCase = standing;
        answer({"11.1", ""});
        EXPECT_TRUE(shown(" Σε υφισταμένη οικοδομή"));
    }

    study.demolition = true;
    for (const char* item : {"2", "3", "5", "6", "6.1", "7", "8", "9", "10", "12", "14"}) {
        answer({item, ""});
        EXPECT_TRUE(shown(" Διαδικασία άνευ νοήματος για κατεδάφιση !")) << item;
    }
}

}  // namespace
}  // namespace zu::menu
