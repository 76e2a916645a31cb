/*
 * Checks the menu of settings that DuesMain shows before the sheet of dues. Answers are played
 * against a study and the test then reads its fields, the screen and the number of tones, one for
 * a refused answer. The study outlives each play, so later answers in a test build on earlier
 * ones, while the menu itself opens anew.
 */
#include "dues/dues/dues.h"
#include "tests/support/worked_study.h"

namespace zu::dues {
namespace {

class SettingsMenu : public OfficeTest {
protected:
    // With a budget from areas the menu can offer the tables, and the text 17 selects the dues on
    // the screen.
    SettingsMenu() {
        study = WorkedStudy();
        study.areaBudget = study.budget;
        study.workText = u"17";
    }

    /// The menu must still be waiting after these answers.
    void answer(const Answers& answers) { EXPECT_EQ(play(DuesMain, answers), std::nullopt); }
};

TEST_F(SettingsMenu, ShowsTheChoices) {
    answer({"*", "2", "8", "20000", "4", "500", "7", "40", "9"});
    ExpectPrintout(screen(), "dues/dues/settings_menu.txt");
    EXPECT_EQ(tones(), 0);

    study.workText = u"18";
    study.runMode = RunMode::Desk;
    study.specialCase = SpecialCase::ModificationMoreArea;
    answer({});
    EXPECT_EQ(row(2), "");
    EXPECT_EQ(row(15), " σε περιβάλλον Windows");
    // Cells count from 0 and row() from 1, so cells[14] is the row 15 checked above.
    EXPECT_EQ(office.console.frame().cells[14][1].foreground, Colour::LightRed);
    EXPECT_EQ(office.console.frame().cells[23][1].foreground, Colour::Cyan);
    EXPECT_EQ(row(24), " ΕΚΛΟΓΗ :");
}

TEST_F(SettingsMenu, RefusesWhatDoesNotApply) {
    study.demolition = true;
    study.buildingKind = BuildingKind::Addition;
    // Opening the menu sets this to 1, so with it set beforehand the comparison below sees the
    // effect of the answers alone.
    study.ikaTableCopies = 1;
    const StudyBlock before = study;
    EXPECT_EQ(play(DuesMain, {"2", "*", "5.1", "6.0", "10", "0", "x", "1e30", ""}), Program::Menu);
    EXPECT_EQ(tones(), 8);
    EXPECT_EQ(study, before);
}

// The text is compared as typed and not as a number: 16.0 equals 16 in value, yet it returns to
// the main menu at once with a blank screen.
TEST_F(SettingsMenu, KnowsTheSheetsOnlyAsTheirAnswersWereTyped) {
    for (const TextView menuAnswer : {u"16.0", u"017", u"18.0"}) {
        study.workText = menuAnswer;
        EXPECT_EQ(play(DuesMain, {}), Program::Menu);
    }
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(SettingsMenu, HandsOverToTheDayWageMenu) {
    EXPECT_EQ(play(DuesMain, {"6"}), Program::Wages);
    EXPECT_EQ(study.workText, u"6");
}

// The choice lasts until the menu opens again, which brings the copies back to 1. Without a budget
// from areas they stay at 0.
TEST_F(SettingsMenu, OffersTablesOnlyWhenThereAreAny) {
    answer({"9", "9"});
    EXPECT_EQ(study.ikaTableCopies, 0);
    answer({});
    EXPECT_EQ(study.ikaTableCopies, 1);

    study.areaBudget = 0;
    answer({"9"});
    EXPECT_EQ(study.ikaTableCopies, 0);
}

// An exemption runs from 1 to the budget of 100000. Entering one makes the KH due again, an empty
// amount leaves it not due, and answer 3 clears the exemption.
TEST_F(SettingsMenu, TakesABudgetExemptFromKh) {
    answer({"3", "4", ""});
    EXPECT_FALSE(study.khDue);

    answer({"4", "0.5", "100001", "many", "100000"});
    EXPECT_EQ(tones(), 3);
    EXPECT_EQ(study.khExemptBudget, 100000);
    EXPECT_TRUE(study.khDue);

    answer({"3"});
    EXPECT_EQ(study.khExemptBudget, 0);
}

TEST_F(SettingsMenu, ExemptsNoMoreThanTheBudgetThatIsTaxed) {
    study[StudyKind::Landscaping].kindBudget = 5000;  // taxed only with a fee
    answer({"8", "100001", "100000"});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study.ownerExemption, 100000);

    // The first 8 removes the exemption and the second asks for a new one. The KH can then be
    // exempt up to 100000 - 30000 = 70000.
    answer({"8", "8", "30000", "4", "70001", "70000"});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study.ownerExemption, 30000);
    EXPECT_EQ(study.khExemptBudget, 70000);
}

TEST_F(SettingsMenu, KeepsTheShareOfKhAndTheExemptionConsistent) {
    answer({"7", "100.5", "1", "1.5"});
    EXPECT_EQ(tones(), 2);
    EXPECT_TRUE(
        shown("= 100.5\n ΠΟΣΟΣΤΟ % ΤΟΥ ΚΗ ΥΠΕΡ ΔΗΜΟΥ = 1\n Δώστε το ποσοστό σε εκατοστιαίες μονάδες."));

    // Each step starts from the state the one before left, so their order matters. An exemption of
    // 1 stands for the whole budget and switches both contributions off; 5 is refused, while 10 is
    // taken as an amount. Switching a contribution on again, or giving a share, cancels the whole
    // exemption but not a partial one.
    const struct {
        Answers answers;
        bool municipalityDue, khDue;
        Single share, exemption;
    } steps[] = {
        {{"1"}, false, true, 0, 0},
        {{"7", "100"}, true, true, 100, 0},
        {{"8", "5", "100001", "1"}, false, false, 0, 1},
        {{"3"}, false, true, 0, 0},
        {{"8", "1", "8"}, true, true, 0, 0},
        {{"8", "1", "7", "40"}, true, true, 40, 0},
        {{"8", "10", "1", "1"}, true, true, 0, 10},
    };
    for (const auto& [answers, municipalityDue, khDue, share, exemption] : steps) {
        SCOPED_TRACE(testing::PrintToString(answers));
        answer(answers);
        EXPECT_EQ(study.municipalityDue, municipalityDue);
        EXPECT_EQ(study.khDue, khDue);
        EXPECT_EQ(study.khMunicipalityPercent, share);
        EXPECT_EQ(study.ownerExemption, exemption);
    }
}

// After the amount, 1 stores it in the settings and 0 uses it for this study alone, so the study
// ends with 3.5 and the settings with 3.
TEST_F(SettingsMenu, KeepsANewMinimumStampDutyOnlyWhenAsked) {
    answer({"4.1", "3", "1", "4.1", "3.5", "0", "4.1", ""});
    EXPECT_EQ(tones(), 4);
    EXPECT_EQ(study.minimumStampDuty, 3.5);
    EXPECT_EQ(office.settings.read()[Setting::MinimumStampDuty], 3);

    answer({"4.1", "-2.5", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_EQ(study.minimumStampDuty, 3.5);
}

}  // namespace
}  // namespace zu::dues
