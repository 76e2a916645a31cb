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

TEST(LawFines, GoByUseAndByBracketsOfArea) {
    using enum LegalUseCategory;
    const struct {
        LegalUseCategory use;
        Single area;
        std::size_t brackets;
        Single contribution, annual;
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
    };
    for (const auto& [use, area, brackets, contribution, annual] : cases) {
        SCOPED_TRACE(testing::Message() << NumberOf(use) << ", " << area);
        StudyBlock study = Unauthorised(area, 1);
        study.legalUseCategory = use;
        study.legalDeclarationTime = LegalDeclarationTime::UnderTheLaw;
        study.legalVolumetricBudget = 2000 * area;
        const LawFines fines = ComputeLawFines(study).value();
        EXPECT_EQ(fines.payableBrackets.size(), brackets);
        EXPECT_EQ(fines.payableFine, contribution);
        EXPECT_EQ(fines.annualFine, annual);
    }
}

}  // namespace
}  // namespace zu
