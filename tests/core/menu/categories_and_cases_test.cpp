/*
 * Plays typed answers through the central menu and checks what a new category, kind of work,
 * special case or out-of-seat class does to the study's fees, budgets and factors. A list given to
 * answer() starts with a menu item and must close every dialogue that it opens, since answer()
 * expects to end on the central menu. The study lives on between the calls of one test, so later
 * steps build on earlier ones, and giveFees() is called again wherever cleared fees are needed
 * anew.
 */
#include "menu_fixture.h"

namespace zu::menu {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Categories = MenuTest;

TEST_F(Categories, EachKindHasItsRange) {
    // Kind 7 refuses 3.4, 5 and 2.5 before it takes 4, and 17 is no kind: four tones. Kind 16
    // takes the 5 that kind 7 refused.
    answer({"6", "7", "3.4", "5", "2.5", "4", "16", "5", "17", "2", "3.4", "15"});
    EXPECT_EQ(tones(), 4);
    EXPECT_EQ(study[StudyKind::Electrical].feeCategory, 4);
    EXPECT_EQ(study[StudyKind::FuelGas].feeCategory, 5);
    EXPECT_TRUE(study.specialFoundation);
    EXPECT_TRUE(shown("  2 ΣΤΑΤΙΚΑ.............. 3.4\n"));
}

TEST_F(Categories, TheInstallationsFollowTheArchitecturalCategory) {
    giveFees();
    answer({"6", "1", "4", "1", "5", ""});
    EXPECT_FALSE(study[StudyKind::Architectural].hasFee());
    // Architectural category 5 scales the kept study fee of 100 by 1.2. Category 3 below brings it
    // back to 100, so the raise is undone and does not pile up; supervision stays at 100
    // throughout.
    EXPECT_EQ(study[StudyKind::FuelGas].studyFee, 120);
    EXPECT_EQ(study[StudyKind::FuelGas].supervisionFee, 100);
    EXPECT_EQ(study[StudyKind::Static].studyFee, 100);
    answer({"6", "1", "3", ""});
    EXPECT_EQ(study[StudyKind::FuelGas].studyFee, 100);
    EXPECT_EQ(study.mechanicalFeeFactor, 1);
}

TEST_F(Categories, TheSeismicCheckAndTheFoundationGoWithTheStaticCategory) {
    answer({"6", "2", "2", ""});
    EXPECT_FALSE(study.seismicCheck);
    // Static category 2 goes without the check, so switching the check on also moves the category
    // up to 3.
    answer({"6.1"});
    EXPECT_TRUE(study.seismicCheck);
    EXPECT_EQ(study[StudyKind::Static].feeCategory, 3);

    giveFees();
    answer({"8", "1"});
    EXPECT_EQ(study[StudyKind::Static].feeCategory, splitStaticCategory);
    EXPECT_FALSE(study[StudyKind::Static].hasFee());
    // A second 8 ends the special foundation without a question and leaves category 4, not the 3
    // from before it.
    answer({"8"});
    EXPECT_EQ(study[StudyKind::Static].feeCategory, 4);
}

TEST_F(Categories, FeesRaisedToTheMinimumGoAllTogether) {
    giveFees();
    study.feesCapped = true;
    // The three zeros refuse the loss of the raised fees: after 6.1, after category 3 for kind 5,
    // and after out-of-seat class 1.
    answer({"6.1", "0", "6", "5", "3", "0", "10", "1", "0"});
    EXPECT_THAT(kindsWithFee(), SizeIs(16));
    EXPECT_TRUE(study.seismicCheck);

    answer({"6.1", "1"});
    // Kind 15 is the topographic fee. It does not count towards the minimum, so it survives when
    // the raised fees go.
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));
    EXPECT_FALSE(study.feesCapped);
}

TEST_F(Categories, TheProgrammingFeeGoesWithTheArchitecturalFee) {
    study.budget = 1000;
    for (const Answers& change : {Answers{"6", "1", "2", ""}, {"10", "3", "1.2", "", ""}}) {
        giveFees();
        answer(change);
        EXPECT_EQ(study.programmingStudyFee, 0) << change[0];
    }
}

using SpecialCases = MenuTest;

TEST_F(SpecialCases, AKindOfWorkEndsACaseAndItsExemption) {
    // So does the cancellation of the case, which brings the kept rates back.
    answer({"9", "3"});
    EXPECT_EQ(study.ikaPercent, 0);
    answer({"9", "7"});
    EXPECT_EQ(study.specialCase, SpecialCase::None);
    EXPECT_EQ(study.ikaPercent, 16.5);

    answer({"9", "3"});
    EXPECT_EQ(study.ikaPercent, 0);
    answer({"7"});
    EXPECT_EQ(study.specialCase, SpecialCase::None);
    EXPECT_EQ(study.ikaPercent, 16.5);
    EXPECT_EQ(study.buildingKindFactor, 1.3_s);
    // Here 7 is the menu item again. A change of supervisor outlives it, while the kind of work
    // moves on from factor 1.3 to 1.5.
    answer({"9", "6", "7"});
    EXPECT_EQ(study.specialCase, SpecialCase::ChangeOfSupervisor);
    EXPECT_EQ(study.buildingKindFactor, 1.5);
    answer({"9", "1.0"});
    EXPECT_EQ(study.specialCase, SpecialCase::Survey);
    EXPECT_EQ(study.buildingKind, BuildingKind::New);
}

TEST_F(SpecialCases, AnUnauthorisedBuildingKeepsItsBudgetButNotTheFullFees) {
    answer({"13", "2", "100", ""});
    giveFees();
    answer({"9", "9"});
    EXPECT_EQ(study.budget, 7500);
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));

    giveFees();
    // Choosing the case that already stands clears nothing; case 8 below is a real change and
    // clears the fees again.
    answer({"9", "9"});
    EXPECT_THAT(kindsWithFee(), SizeIs(16));
    EXPECT_EQ(play(MenuMain, {"9", "8"}), Program::Legal);
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));
}

TEST_F(SpecialCases, AModificationNeedsItsBudget) {
    // 0.5 and x are refused as budgets, then items 12 and 13 are refused while the case stands:
    // four tones. The static share is 30 % of 2000.
    answer({"9", "4", "0.5", "x", "2000", "12", "", "13", ""});
    EXPECT_EQ(study.specialCase, SpecialCase::ModificationSameArea);
    EXPECT_EQ(study[StudyKind::Static].kindBudget, 600);
    EXPECT_EQ(tones(), 4);
    // An empty budget gives up case 5, and the earlier case 4 does not come back.
    answer({"9", "5", ""});
    EXPECT_EQ(study.specialCase, SpecialCase::None);
}

TEST_F(SpecialCases, AChangeOfUseNeedsBothAmounts) {
    study.zonePrice = 500;
    // The first 4 tries to finish with 10000 as the sole amount and brings up the message below.
    // Once 3000 is in as well, 4 is accepted. The wages of 12.7 lose their decimals.
    answer({"9", "2", "", "1", "10000", "4", "", "3", "800", "2", "3000", "-12.7", "12.7", "2", "", "", "4",
            ""});
    EXPECT_TRUE(shown(" ΔΕΝ ΕΝΗΜΕΡΩΣΑΤΕ ΠΛΗΡΩΣ ΤΟΝ ΑΝΩΤΕΡΩ ΠΙΝΑΚΑ !"));
    EXPECT_EQ(study.specialCase, SpecialCase::ChangeOfUse);
    EXPECT_EQ(study.modificationBudget, 3000);
    EXPECT_EQ(study.workDayWages, 12);
    EXPECT_EQ(study.zonePrice, 0);
    EXPECT_EQ(study[StudyKind::Architectural].kindBudget, 10000);

    answer({"3", "5", "", "7", "12", "", "13", ""});
    EXPECT_EQ(tones(), 5);
    EXPECT_EQ(play(MenuMain, {"9", "2", "5"}), Program::Intro);
}

using OutOfSeat = MenuTest;

TEST_F(OutOfSeat, ClassesAreGivenToStudiesAndSupervisions) {
    giveFees();
    // The class 4 and the codes 5.3 and 15.1 are refused. Class 2 then goes to the supervision of
    // kind 16 alone, and without a study out of seat there is no fee.
    answer({"10", "4", "2", "5.3", "15.1", "16.2", "", ""});
    EXPECT_EQ(tones(), 3);
    EXPECT_TRUE(shown(" 16 ΚΑΥΣΙΜΟ ΑΕΡΙΟ........    0             2\n"));
    EXPECT_FALSE(study[StudyKind::FuelGas].hasFee());
    EXPECT_EQ(study.outOfSeatFee, 0);

    answer({"10", "1", "5.1", "", ""});
    EXPECT_EQ(study.outOfSeatFee, 2000);
    // Kinds 1 and 2 join kind 5 from the call before, which makes three studies. Four designers
    // would exceed them and the 0 declines that, so 2 are charged at 2000 each.
    answer({"10", "3", "1", "2", "", "", "1.5", "00", "4", "0", "2"});
    EXPECT_EQ(study.outOfSeatStudies, 3);
    EXPECT_EQ(study.outOfSeatFee, 4000);

    // More designers than studies are confirmed, up to the 99 engineers of the file.
    answer({"10", "3", "1", "", "", "100", "99", "1"});
    EXPECT_EQ(tones(), 2);
    EXPECT_EQ(study.outOfSeatFee, 99 * 2000);
}

}  // namespace
}  // namespace zu::menu
