#include "dues/lib/law_fines.h"

#include "tests/support/office_test.h"

namespace zu {
namespace {

StudyBlock Unauthorised(Single area, Single budget) {
    StudyBlock study = FreshStudy();
    study[SpaceKind::DwellingsTo150] = {.useArea = area, .useBudget = budget};
    study[SpaceKind::AdditionalBudget].useBudget = 777;  // no part of the value
    study.legalUseCategory = LegalUseCategory::A;
    study.legalCompletion = 100;
    study.legalDeclarationTime = LegalDeclarationTime::AfterDecember1989;
    return study;
}

TEST(LawFines, ConvertsOnlyAEuroBudget) {
    StudyBlock study = Unauthorised(100, 50000);
    const LawFines fines = ComputeLawFines(study).value();
    EXPECT_EQ(fines.buildingValue, 17037500);
    EXPECT_EQ(fines.valuePerSquareMetre, 170375);
    EXPECT_EQ(fines.payableFine, 4259375);
    EXPECT_EQ(fines.annualFine, 1703750);

    study.startingPrice = 15000;
    EXPECT_EQ(ComputeLawFines(study).value().buildingValue, 50000);
}

TEST(LawFines, TakeTheWholeBuilding) {
    // The first and the last of the measured spaces: the building of the case above, in two parts.
    StudyBlock study = Unauthorised(0, 0);
    study[SpaceKind::DwellingsTo40] = {.useArea = 60, .useBudget = 20000};
    study[SpaceKind::Special4] = {.useArea = 40, .useBudget = 30000};
    const LawFines fines = ComputeLawFines(study).value();
    EXPECT_EQ(fines.buildingArea, 100);
    EXPECT_EQ(fines.buildingValue, 17037500);
}

TEST(LawFines, TakeEachFactorOfTheValueAsTheSingleNearestToIt) {
    using Quality = LegalQuality;
    using Others = LegalOtherBuildings;
    // 100 m², all built. Each factor, the tenth of the annual fine too, is the single nearest to it, which
    // decides a cent of the value per m² or a drachma of the fine where a product ends near a half.
    const struct {
        Quality quality;
        Others others;
        Single budget;
        Single value, perSquareMetre, adjusted, annual;
    } cases[] = {
        // 10002 ΕΥΡΩ are 3408181.5 drachmae; 34081.82 X 1.20000005 = 40898.1856.
        {Quality::Usual, Others::None, 10002, 3408182, 40898.19, 4089819, 408982},
        // 3412270.5 drachmae; 34122.71 X 1.04999995 = 35828.8438, whose single 35828.8398 on 100 m² rounds
        // up.
        {Quality::Plain, Others::One, 10014, 3412271, 35828.84, 3582884, 358288},
        // 34241.97 X 1.14999998 = 39378.2647; at 1.1 it would be 37666.17, and every fine 4.3 % low.
        {Quality::Plain, Others::Several, 10049, 3424197, 39378.26, 3937826, 393783},
        // 5249594.5 drachmae. The tenth of 5249595 is 524959.5, which rounds up: the value per m² is the
        // single 52495.949, and at .1 itself the fine would come to 524959.
        {Quality::Plain, Others::None, 15406, 5249595, 52495.95, 5249595, 524960},
    };
    for (const auto& [quality, others, budget, value, perSquareMetre, adjusted, annual] : cases) {
        SCOPED_TRACE(testing::Message() << NumberOf(quality) << ", " << NumberOf(others));
        StudyBlock study = Unauthorised(100, budget);
        study.legalQuality = quality;
        study.legalOtherBuildings = others;
        const LawFines fines = ComputeLawFines(study).value();
        EXPECT_EQ(fines.buildingValue, value);
        EXPECT_EQ(fines.valuePerSquareMetre, perSquareMetre);
        EXPECT_EQ(fines.adjustedValue, adjusted);
        EXPECT_EQ(fines.annualFine, annual);
    }
}

TEST(LawFines, OnlyADeclarationUnderTheLawPaysTheSpecialContribution) {
    // Declared before 5-12-89, 100 m² are valued by their volume at 1000000 drachmae, 10000 a m².
    using enum LegalDeclarationTime;
    const struct {
        LegalDeclarationTime time;
        bool special;
        Single payable, annual;
    } cases[] = {
        {BeforeDecember1989, false, 250000, 100000},  // (50 X .2 + 50 X .3) X 10000; a tenth of the value
        {UnderTheLaw, true, 125000, 40000},           // half of it; (50 X .03 + 50 X .05) X 10000
    };
    for (const auto& [time, special, payable, annual] : cases) {
        SCOPED_TRACE(NumberOf(time));
        StudyBlock study = Unauthorised(100, 50000);
        study.legalDeclarationTime = time;
        study.legalVolumetricBudget = 1000000;
        const LawFines fines = ComputeLawFines(study).value();
        EXPECT_EQ(fines.buildingValue, 1000000);
        EXPECT_EQ(fines.specialContribution, special);
        EXPECT_EQ(fines.payableFine, payable);
        EXPECT_EQ(fines.annualFine, annual);
    }
}

TEST(LawFines, GoByUseAndByBracketsOfArea) {
    using enum LegalUseCategory;
    const struct {
        LegalUseCategory use;
        Single area;
        std::size_t brackets;
        Single contribution, annual;
        Single perSquareMetre = 2000;
    } cases[] = {
        {A, 50, 1, 10000, 3000},
        {A, 100, 2, 25000, 8000},
        {A, 150, 3, 50000, 16000},
        {A, 500, 4, 400000, 121000},
        {A, 500.5, 5, 400500, 121150},
        {B, 600, 5, 1170000, 356000},
        {C, 600, 5, 1690000, 505000},
        {Unset, 600, 5, 10000, 1000},
        // 2379.26 times 2000: a sum of the brackets kept in a single comes to 4758521 and halves to 2379261.
        {C, 756.65, 5, 2379260, 708645},
        // 10 X 2000.1 = 20001 halves to 10000.5, which rounds up.
        {A, 50, 1, 10001, 3000, 2000.1},
    };
    for (const auto& [use, area, brackets, contribution, annual, perSquareMetre] : cases) {
        SCOPED_TRACE(testing::Message() << NumberOf(use) << ", " << area);
        StudyBlock study = Unauthorised(area, 1);
        study.legalUseCategory = use;
        study.legalDeclarationTime = LegalDeclarationTime::UnderTheLaw;
        study.legalVolumetricBudget = perSquareMetre * area;
        const LawFines fines = ComputeLawFines(study).value();
        EXPECT_EQ(fines.payableBrackets.size(), brackets);
        EXPECT_EQ(fines.payableFine, contribution);
        EXPECT_EQ(fines.annualFine, annual);
    }
}

}  // namespace
}  // namespace zu
