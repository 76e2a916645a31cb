/*
 * Checks that fees are gathered into one row per engineer, with unassigned fees under nobody, and
 * that the total also holds the out-of-seat fee, which is in no row.
 */
#include "permit/lib/billed_fees.h"

#include "sample_study.h"

namespace zu::forms {
namespace {

TEST(EngineerRows, AddUpToTheTotalAlsoWithoutAnArchitecturalFee) {
    StudyBlock study = SampleStudy();
    SetFees(study, StudyKind::Architectural, 0, 0, Assigned(7, 2));
    SetFees(study, StudyKind::Lift, 40, 30, Assigned(0, 0));
    SetFees(study, StudyKind::Heating, 0, 0, Assigned(5, 5));
    SetFees(study, StudyKind::FuelGas, 20, 10, Assigned(0, 7));
    study.programmingStudyFee = 300;
    study.programmingSupervisionFee = 100;
    study.outOfSeatFee = 460;

    // The architect's duties carry the programming fees even when his own are 0: engineer 7 gets
    // 300 and engineer 2 gets 1000 + 100. Engineer 5 has no fees and no row. The studies add up to
    // 300 + 1500 + 60 + 460 = 2320.
    const std::vector<EngineerRow> rows = {
        {EngineerNumber(7), {300, 10}}, {EngineerNumber(2), {1500, 1100}}, {nobody, {60, 30}}};
    EXPECT_EQ(EngineerRows(study), rows);
    EXPECT_EQ(TotalFees(study), (Fees{2320, 1140}));
}

TEST(EngineerRows, HoldAnotherEngineerForEveryFee) {
    StudyBlock study = FreshStudy();
    for (const StudyKind kind : allStudyKinds) {
        SetFees(study, kind, 2, 1, Assigned(NumberOf(kind), 50 + NumberOf(kind)));
    }
    EXPECT_EQ(EngineerRows(study).size(), 32u);
}

}  // namespace
}  // namespace zu::forms
