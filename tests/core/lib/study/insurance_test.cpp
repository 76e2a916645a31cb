/*
 * Checks the advance paid to IKA for a study's day-wages, and which uses of the building admit the
 * reductions. The advance is compared whole, with each intermediate figure, because every step is
 * rounded to the cent and a wrong order of rounding could be hidden by the final amount. The
 * reductions are read from the areas and names of the space rows.
 */
#include "core/lib/study/insurance.h"

#include "tests/support/worked_study.h"

namespace zu {
namespace {

using testing::FieldsAre;

using Change = void (*)(StudyBlock&);

/// Day-wages, wages, stamps; IKA's whole, stamp and advance; the gift stamp's; what is paid in advance.
struct Advance {
    // Its fields are in the order of the result of ComputeIkaAdvance, since the matcher below
    // pairs the two by position.
    Single dayWages, wages, stamps;
    Single ikaWhole, ikaStamp, ikaAdvance;
    Single giftWhole, giftStamp, giftAdvance;
    Single amount;
};

auto Is(const Advance& e) {
    return FieldsAre(e.dayWages, e.wages, e.stamps, FieldsAre(e.ikaWhole, e.ikaStamp, e.ikaAdvance),
                     FieldsAre(e.giftWhole, e.giftStamp, e.giftAdvance), Cents::Of(e.amount));
}

TEST(IkaAdvance, RoundsEachStepToTheCentAndPaysNoLessThanTheMinimum) {
    // The worked study counts 120 day-wages of 50 euro, at 16.5 % and 1.5 %, 20 % of them in advance, with a
    // day-wage of the 8th class of 40 euro.
    const struct {
        const char* name;
        Change change;
        // The minimum is the 8th class day-wage. For 9 day-wages the fifth is 16.20, so 40 is
        // paid. For 8 at a minimum of 36 the contributions are 72, exactly twice that, and are
        // paid whole.
        Advance expected;
    } cases[] = {
        // clang-format off
        {"a fifth of the contributions", [](StudyBlock&) {},
         {120, 6000, 24, 990, 8.25, 198, 90, 0.75, 18, 216}},
        {"day-wages added, deducted and a fifth of 24.6 let off",
         [](StudyBlock& s) { s.workDayWages = 123; s.additionalDayWages = 50; s.dayWagesDeducted = 6.5;
                             // The fifth is taken from the 123 alone, without the added day-wages,
                             // and rounded: 24.6 counts as 25, and 123 + 50 - 25 - 6.5 = 141.5.
                             s.subtractFifth = true; },
         {141.5, 7075, 29, 1167.38, 8.25, 233.48, 106.13, 0.75, 21.23, 254.71}},
        {"an advance of 170.15625 and 15.46875",
         [](StudyBlock& s) { s.workDayWages = 125; s.meanDayWage = 41.25; },
         {125, 5156.25, 25, 850.78, 6.81, 170.16, 77.34, 0.62, 15.47, 185.63}},
        {"25 whole stamps of 6.80625 and 0.61875",
         [](StudyBlock& s) { s.workDayWages = 121; s.meanDayWage = 41.25; s.wholeStampAdvance = true; },
         {121, 4991.25, 25, 823.56, 6.81, 170.25, 74.87, 0.62, 15.5, 185.75}},
        {"a stamp begun by 0.015 counts whole",
         [](StudyBlock& s) { s.workDayWages = 100; s.advancePercent = 24.015; s.wholeStampAdvance = true; },
         {100, 5000, 25, 825, 8.25, 206.25, 75, 0.75, 18.75, 225}},
        // 40.01 is held as 40.0099983: the wages are rounded to 4001.00 before the percents are taken.
        {"wages of 4000.99983", [](StudyBlock& s) { s.workDayWages = 100; s.meanDayWage = 40.01; },
         {100, 4001, 20, 660.17, 6.6, 132.03, 60.02, 0.6, 12, 144.03}},
        {"contributions of twice the minimum are paid whole",
         [](StudyBlock& s) { s.workDayWages = 8; s.class8DayWage = 36; },
         {8, 400, 2, 66, 8.25, 13.2, 6, 0.75, 1.2, 72}},
        {"the minimum", [](StudyBlock& s) { s.workDayWages = 9; },
         {9, 450, 2, 74.25, 8.25, 14.85, 6.75, 0.75, 1.35, 40}},
        // clang-format on
    };
    for (const auto& [name, change, expected] : cases) {
        StudyBlock study = WorkedStudy();
        change(study);
        EXPECT_THAT(ComputeIkaAdvance(study), Is(expected)) << name;
    }
}

/// A special building of `specialBuildingNames` in the first of the special rows.
void AddSpecial(StudyBlock& study, int building, Single area) {
    // The name tells which special building the row holds, so it is taken from the table and cut
    // to the same 27 characters.
    study.spaceUseNames[SpaceKind::Special1] = Left(specialBuildingNames[building], 27);
    study[SpaceKind::Special1].useArea = area;
}

// The fifth depends on area, the housed finishes on the choice of use: a commercial centre with an
// area of 0 already admits the finishes and does not yet stop the fifth.
TEST(Reductions, LetOnlyDwellingsOffAFifthAndOnlyShopsOfficesAndCommercialCentresHaveHousedFinishes) {
    constexpr int hotel = 1, commercialCentre = 6;
    const struct {
        const char* name;
        Change change;
        bool fifth, housedFinishes;
    } cases[] = {
        {"dwellings", [](StudyBlock&) {}, true, false},
        {"shops", [](StudyBlock& s) { s[SpaceKind::Shops].useArea = 50; }, false, true},
        {"offices", [](StudyBlock& s) { s[SpaceKind::Offices].useArea = 50; }, false, true},
        {"a hotel", [](StudyBlock& s) { AddSpecial(s, hotel, 50); }, false, false},
        {"a commercial centre without its area yet",
         [](StudyBlock& s) { AddSpecial(s, commercialCentre, 0); }, true, true},
    };
    for (const auto& [name, change, fifth, housedFinishes] : cases) {
        StudyBlock study = FreshStudy();
        study[SpaceKind::DwellingsTo150].useArea = 100;
        change(study);
        EXPECT_EQ(MaySubtractFifth(study), fifth) << name;
        EXPECT_EQ(MayHaveHousedFinishes(study), housedFinishes) << name;
    }
}

}  // namespace
}  // namespace zu
