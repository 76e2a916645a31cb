/*
 * Checks the prices entered from the central menu: whether they reach the settings file, how the
 * zone coefficient follows from them, and which budgets and fees a change clears. A change that
 * would cost the budget asks first, and a refusal must leave the study as it was.
 */
#include <filesystem>

#include "core/menu/price_rules.h"
#include "menu_fixture.h"

namespace zu::menu {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Prices = MenuTest;

TEST_F(Prices, AreKeptOnlyOnRequest) {
    // The answer after each price says whether to keep it: 118 and 0.23 go to the file, while 97
    // holds for this study alone.
    answer({"1", "118", "1", "2", "97", "0", "4", "0.23", "1"});
    EXPECT_EQ(study.regionalPrice, 97);
    const Settings kept = office.settings.read();
    EXPECT_EQ(kept[Setting::StartingPrice], 118);
    EXPECT_EQ(kept[Setting::RegionalPrice], 0);
    EXPECT_EQ(kept[Setting::Lambda], 0.23_s);
}

TEST_F(Prices, TheZoneCoefficientFollowsTheRatioToTheRegionalPrice) {
    struct Case {
        Single divisor, zonePrice, coefficient;
    };
    // The regional price is divided by the divisor, 100 / 0.5 = 200, and the coefficient steps up
    // past the ratios 1.2, 1.6 and 2. So 240 still gives 0.75 and 241 gives 0.9. A divisor of 0
    // means no division: 121 / 100 is already past 1.2.
    const Case cases[] = {{0.5, 0, 0.75}, {0.5, 240, 0.75}, {0.5, 241, 0.9}, {0.5, 320, 0.9},
                          {0.5, 321, 1},  {0.5, 400, 1},    {0.5, 401, 1.1}, {0, 121, 0.9}};
    study.regionalPrice = 100;
    for (const auto& [divisor, zonePrice, coefficient] : cases) {
        study.regionalPriceDivisor = divisor;
        study.zonePrice = zonePrice;
        ComputeZoneCoefficient(study);
        EXPECT_EQ(study.zoneCoefficient, coefficient) << zonePrice;
        EXPECT_EQ(study[SpaceKind::Shops].useCoefficient, Single(0.75 * coefficient));
    }
    answer({"3", "49", "-1", "50"});
    EXPECT_EQ(tones(), 2);
    EXPECT_EQ(study.zonePrice, 50);
}

TEST_F(Prices, CostTheBudgetOnlyWithConsent) {
    answer({"13", "2", "100", "9", "40", "", "", "", ""});
    giveFees();
    const StudyBlock before = study;
    for (const Answers& change : {Answers{"1", "5", "0"}, {"2", "5", "0"}, {"3", "500", "0"}, {"5", "0"}}) {
        answer(change);
        // The typed answers change workText even when the change is refused, so it is put back
        // before the whole blocks are compared.
        study.workText = before.workText;
        EXPECT_EQ(study, before) << change[0];
    }

    answer({"5", "1"});
    EXPECT_TRUE(study.reductionApplies);
    EXPECT_EQ(study.budget, 0);
    EXPECT_EQ(study.basementArea, 0);
    EXPECT_EQ(AreaOf(study, allSpaceKinds), 0);
    EXPECT_EQ(study.programmingStudyFee, 0);
    EXPECT_THAT(kindsWithFee(), ElementsAre(15));
}

TEST_F(Prices, ANewLambdaClearsTheFeesAndRepricesTheOutOfSeatFee) {
    giveFees();
    study.topoOutsideSurveyFee = 412;
    study.outOfSeatCount = 2;
    answer({"4", "0.5", "0"});
    // Unlike the loss of a budget, a new λ takes the topographic fee too. The out-of-seat fee is
    // priced again instead: 2 × 2000 × 0.5.
    EXPECT_THAT(kindsWithFee(), IsEmpty());
    EXPECT_EQ(study.topoOutsideSurveyFee, 0);
    EXPECT_EQ(study.outOfSeatFee, 2000);

    answer({"7"});  // brings back the kept λ
    EXPECT_EQ(study.outOfSeatFee, 4000);
}

TEST_F(Prices, ALambdaThatCannotBeKeptStillLeavesNoOldFees) {
    giveFees();
    std::filesystem::remove(scratch / "IKA");
    // A directory in the place of the settings file makes the write fail. By then λ must be set
    // and the fees cleared, or fees of the old λ would stand beside the new one.
    std::filesystem::create_directory(scratch / "IKA");
    EXPECT_THROW(play(MenuMain, {"4", "0.5", "1"}), FileError);
    EXPECT_EQ(study.lambda, 0.5);
    EXPECT_THAT(kindsWithFee(), IsEmpty());
}

}  // namespace
}  // namespace zu::menu
