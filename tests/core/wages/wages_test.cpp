/*
 * Runs the WagesMain screens and checks where they hand over, which reductions they grant and when
 * coefficients are written to the settings. The menu answer in workText selects the next program,
 * but a count that is not positive holds the user in the wages menu until it is corrected.
 * Coefficients typed there change the study at once, and the settings file only after a further
 * confirmation.
 */
#include "core/wages/wages.h"

#include "tests/support/office_test.h"

namespace zu::wages {
namespace {

class Wages : public OfficeTest {
protected:
    Wages() {
        // With 100 of dwellings the count is 135, the base for the figures below.
        study.workText = u"6";
        study.areaBudget = 1;
        study.ikaPercent = 60;
        study[SpaceKind::DwellingsTo150].useArea = 100;
    }
};

TEST_F(Wages, HandsOverByTheMenuAnswerWithoutAWord) {
    // The answer is matched as text: 18 leads to the dues, but 18.0 falls through to the menu.
    const std::pair<Text, Program> cases[] = {{u"11", Program::Data},  {u"16", Program::Dues},
                                              {u"17", Program::Dues},  {u"18", Program::Dues},
                                              {u"21", Program::Vault}, {u"18.0", Program::Menu}};
    for (const auto& [answer, next] : cases) {
        study.workText = answer;
        EXPECT_EQ(play(WagesMain, {}), next);
    }
    EXPECT_EQ(study.workDayWages, 135);
    EXPECT_EQ(screen(), std::string(25, '\n'));
}

TEST_F(Wages, StaysInItsMenuUntilTheCountIsPositive) {
    study.workText = u"18";
    study.dayWagesDeducted = 200;

    // The empty answers cannot leave while 200 is deducted from 135. The 139.5 is rounded to 140,
    // and 6 additional day wages bring the result to 135 + 6 - 140 = 1.
    EXPECT_EQ(play(WagesMain, {"", "1", "", "", "", "1", "139.5", "2", "6", ""}), Program::Dues);

    EXPECT_TRUE(shown("  Εχετε δώσει μεγάλο αριθμό ημερομισθίων που αφαιρούνται,"));
    EXPECT_TRUE(shown("\n" + std::string(75, '-') + "\n   Π Ρ Ο Σ Ο Χ Η\n"));
    EXPECT_EQ(tones(), 4);
    EXPECT_EQ(row(4), " 1 Αφαιρούμενα ημερομίσθια από εργασίες στις μεσοτοιχίες........... 140");
    EXPECT_EQ(study.additionalDayWages, 6);
    EXPECT_EQ(study.workText, u"18");
}

TEST_F(Wages, GrantsAReductionOnlyWhereItApplies) {
    EXPECT_EQ(play(WagesMain, {"0", "7", "4", "3", "5", ""}), Program::Menu);
    EXPECT_EQ(tones(), 3);
    EXPECT_TRUE(study.subtractFifth);
    // 54 is the lower rate chosen by item 5. The fifth is not taken off this figure, which stays
    // the count before deductions.
    EXPECT_EQ(study.workDayWages, 54);

    // Shops beside the dwellings rule out the fifth. Item 5 is switched back, so the full rates of
    // 135 and 65 return.
    study[SpaceKind::Shops].useArea = 100;
    play(WagesMain, {"4", "3", "5", ""});
    EXPECT_EQ(tones(), 1);
    EXPECT_FALSE(study.subtractFifth);
    EXPECT_EQ(study.workDayWages, 135 + 65);
}

TEST_F(Wages, KeepsTheCoefficientsOnlyWhenTold) {
    play(WagesMain, {"6", "1", "", "9", "", ""});
    EXPECT_EQ(tones(), 1);

    play(WagesMain, {"6", "1", "41.5", "2", "23", "4", "19", "5", "5", "", "0", ""});
    EXPECT_EQ(study.meanDayWage, 41.5);
    EXPECT_FALSE(scratch.has("IKA"));

    play(WagesMain, {"6", "6", "", "1", ""});
    EXPECT_EQ(tones(), 2) << "The warning before a permanent change";
    EXPECT_TRUE(shown(" 6  Στρογγύλευση του 5% των ενσήμων (για την προκαταβολή) : NAI"));
    const Settings kept = office.settings.read();
    std::vector<double> records;
    for (const Setting setting : enumeratorsBetween<Setting::MeanDayWage, Setting::WholeStampAdvance>) {
        records.push_back(kept[setting]);
    }
    // The 60 was not typed; it comes from the study, so keeping the coefficients writes the whole
    // set and not just the changed ones.
    EXPECT_THAT(records, testing::ElementsAre(41.5, 23, 60, 19, 5, 1));
}

TEST_F(Wages, RefusesACountOrACoefficientBelowZeroAndARateAbove100) {
    const Single meanDayWage = study.meanDayWage;
    // 100 itself is accepted after 100.5 is refused, so the upper limit is inclusive.
    EXPECT_EQ(play(WagesMain, {"1", "-5", "", "6", "1", "-41.5", "", "3", "100.5", "100", "", "0", ""}),
              Program::Menu);
    EXPECT_EQ(tones(), 3 + 2);  // and two before the question whether to keep them
    EXPECT_EQ(study.dayWagesDeducted, 0);
    EXPECT_EQ(study.meanDayWage, meanDayWage);
    EXPECT_EQ(study.ikaPercent, 100);
}

}  // namespace
}  // namespace zu::wages
