/*
 * Checks the fee arithmetic directly on study blocks, without menus or typed answers.
 * ComputeKindFee turns a kind's budget into percentages and then into its study and supervision
 * fees; ComputeProgrammingFee builds on the fees found there, so it has to run after them.
 * MinimumFeeAdjustment comes last and raises what is in the table. Expected values are exact where
 * the code rounds, and near where a cube root is kept.
 */
#include "core/split/fee_formulas.h"

#include <functional>

#include "core/lib/study/fees.h"
#include "core/split/fee_rules.h"
#include "tests/support/office_test.h"

namespace zu::split {
namespace {

/// With λ = 1 a budget of a million gives k = 0.1, so the percentages can be checked by hand.
StudyBlock MillionStudy() {
    StudyBlock study = FreshStudy();
    study.lambda = 1;
    study.budget = 1e6;
    // With a million for each kind, one per cent is 10000, so 6.6 % reads directly as 66000.
    for (StudyKindRow& row : study.studyKindTable) row.kindBudget = 1e6;
    return study;
}

TEST(FeeFormulas, WorkedCases) {
    using enum StudyKind;
    using Change = std::function<void(StudyBlock&)>;
    const Change plain = [](StudyBlock&) {};
    const auto inCase = [](SpecialCase specialCase) -> Change {
        return [=](StudyBlock& study) { study.specialCase = specialCase; };
    };
    struct Case {
        const char* what;
        StudyKind kind;
        Change change;
        Single studyPercent, supervisionPercent, studyFee, supervisionFee;
    };
    // Supervision is the percentage of the budget times 1.4: 3.8 % gives 38000 and then 53200. The
    // factor of an addition, 1.3, goes into the percentages (6.6 becomes 8.58), whereas the factor
    // of raised installations goes into the study fee alone (55000 becomes 66000). The
    // architectural percentages fit 1.8 + 48k and 1.3 + 25k; without a budget k is 1000, which
    // gives 48001.8 and 25001.3 but no fee.
    const Case cases[] = {
        {"architectural", Architectural, plain, 6.6, 3.8, 66000, 53200},
        {"landscaping", Landscaping, plain, 9.2, 5.3, 92000, 74200},
        {"static with the check", Static, plain, 12.96, 4.8, 129600, 67200},
        {"static without", Static, [](auto& s) { s.seismicCheck = false; }, 7.2, 4.8, 72000, 67200},
        {"special foundation", Static, [](auto& s) { s[Static].feeCategory = 3.4; }, 12.73, 4.05,
         95475 + 41650, 42525 + 22540},
        {"heating costs", HeatingCosts, plain, 6.8, 3.8, 68000, 0},
        {"raised installations", Plumbing, [](auto& s) { s.mechanicalFeeFactor = 1.2; }, 5.5, 3.8, 66000,
         53200},
        {"architectural among raised installations", Architectural,
         [](auto& s) { s.mechanicalFeeFactor = 1.2; }, 6.6, 3.8, 66000, 53200},
        {"gas in category 5", FuelGas, [](auto& s) { s[FuelGas].feeCategory = 5; }, 7, 5.3, 70000, 74200},
        {"addition", Architectural, [](auto& s) { SetBuildingKind(s, BuildingKind::Addition); }, 8.58, 4.94,
         85800, 69160},
        {"out of seat", Architectural,
         [](auto& s) {
             // Up to 150 km the study fee grows by 5 % (66000 to 69300) and the supervision fee by
             // 25 % (53200 to 66500). The percentages do not show it.
             s[Architectural].studyOutOfSeatClass = s[Architectural].supervisionOutOfSeatClass =
                 OutOfSeatClass::To150Km;
         },
         6.6, 3.8, 69300, 66500},
        {"40 to 75 km", Architectural,
         [](auto& s) {
             // The nearer class raises the study fee by the same 5 % but leaves the supervision
             // fee at 53200.
             s[Architectural].studyOutOfSeatClass = s[Architectural].supervisionOutOfSeatClass =
                 OutOfSeatClass::To75Km;
         },
         6.6, 3.8, 69300, 53200},
        {"no budget", Architectural, [](auto& s) { s[Architectural].kindBudget = 0; }, 48001.8, 25001.3, 0,
         0},
        {"survey", Architectural, inCase(SpecialCase::Survey), 6.6, 3.8, 17325, 0},
        {"legalised frame", Static, inCase(SpecialCase::Decree267), 12.96, 4.8, 24300, 0},
        {"legalised plumbing", Plumbing, inCase(SpecialCase::Law1337), 5.5, 3.8, 55000, 0},
        {"new supervisor", Plumbing, inCase(SpecialCase::ChangeOfSupervisor), 5.5, 3.8, 0, 53200},
        {"new use's landscaping", Landscaping, inCase(SpecialCase::ChangeOfUse), 9.2, 5.3, 92000, 74200},
        {"new use's plumbing", Plumbing, inCase(SpecialCase::ChangeOfUse), 5.5, 3.8, 55000, 0},
        // 9.45 × 125000 × 1.4 / 100 is 16537.5 in decimals, and just below it in singles.
        {"change of use", Architectural,
         [](auto& s) {
             s.specialCase = SpecialCase::ChangeOfUse;
             // 15 % of this old fee, 1200, is added to the 66000 of the new use and to 17.1 % of
             // the alterations, 21375.
             s.oldUseArchitectFee = 8000;
             s.modificationBudget = 125000;
         },
         6.6, 3.8, 1200 + 66000 + 21375, 16537},
        // 1200.3 of the old use is rounded off with the difference, before 17.1 % of 125002 (21375.34) is
        // added: 88575, where a single rounding would give 88576.
        {"change of use with cents of the old use", Architectural,
         [](auto& s) {
             s.specialCase = SpecialCase::ChangeOfUse;
             s.oldUseArchitectFee = 8002;
             s.modificationBudget = 125002;
         },
         6.6, 3.8, 67200 + 21375, 16538},
        // 6.6 × 1.05 of the million and 17.1 × 1.05 of the alterations: 69300 + 1200 + 22443.75.
        {"change of use out of seat", Architectural,
         [](auto& s) {
             s.specialCase = SpecialCase::ChangeOfUse;
             s.oldUseArchitectFee = 8000;
             s.modificationBudget = 125000;
             // The class applies to the study alone, so supervision stays at 16537. The 1200 for
             // the old use is not raised by the 5 % either.
             s[Architectural].studyOutOfSeatClass = OutOfSeatClass::To75Km;
         },
         6.6, 3.8, 92944, 16537},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case starts from a new study, so a change made for one cannot leak into the next.
        StudyBlock study = MillionStudy();
        each.change(study);
        ComputeKindFee(study, each.kind, true, true);
        // Exact comparison works because percentages are rounded to two decimals and fees to whole
        // units.
        EXPECT_EQ(study[each.kind].studyPercent, each.studyPercent);
        EXPECT_EQ(study[each.kind].supervisionPercent, each.supervisionPercent);
        EXPECT_EQ(study[each.kind].studyFee, each.studyFee);
        EXPECT_EQ(study[each.kind].supervisionFee, each.supervisionFee);
    }
}

TEST(FeeFormulas, ASpecialFoundationKeepsThePercentagesAndRootsOfBothParts) {
    StudyBlock study = MillionStudy();
    StudyKindRow& row = study[StudyKind::Static];
    row.feeCategory = splitStaticCategory;
    ComputeKindFee(study, StudyKind::Static, true, true);
    // ∛750 for the three quarters in category 3 and ∛250 for the quarter in category 4, whose
    // percentages are (3.7 + 35 / 6.2996) × 1.8 and 2 + 28 / 6.2996.
    EXPECT_NEAR(row.feeCubeRoot, 9.0856, 1e-4);
    EXPECT_NEAR(study.staticSplitRoot, 6.2996, 1e-4);
    EXPECT_EQ(study.staticSplitStudyPercent, 16.66_s);
    EXPECT_EQ(study.staticSplitSupervisionPercent, 6.44_s);

    // Another category has no second part, though the root of the last one stays.
    ClearKindFees(row);
    row.feeCategory = 3;
    ComputeKindFee(study, StudyKind::Static, true, true);
    // The whole million is in one category again, so the root is ∛1000 and no longer ∛750.
    EXPECT_NEAR(row.feeCubeRoot, 10, 1e-4);
    EXPECT_EQ(study.staticSplitStudyPercent, 0);
    EXPECT_EQ(study.staticSplitSupervisionPercent, 0);
    EXPECT_NEAR(study.staticSplitRoot, 6.2996, 1e-4);
}

TEST(FeeFormulas, TheProgrammingFeeRidesOnTheArchitecturalFees) {
    StudyBlock study = MillionStudy();
    const auto programming = [&] {
        ComputeProgrammingFee(study);
        return std::pair<double, double>(study.programmingStudyFee, study.programmingSupervisionFee);
    };
    // A budget alone earns nothing: without architectural or landscaping fees both parts are 0.
    EXPECT_EQ(programming(), std::pair(0.0, 0.0));
    ComputeKindFee(study, StudyKind::Architectural, true, true);
    // The study part takes 11.99 + 1.5 per mille of the million, the supervision part 11.99 per
    // mille alone.
    EXPECT_EQ(programming(), std::pair(13490.0, 11990.0));
    EXPECT_EQ(study.programmingPerMille, 11.99_s);
    EXPECT_EQ(study.documentsPerMille, 1.5);

    study[StudyKind::Architectural].supervisionOutOfSeatClass = OutOfSeatClass::Beyond150Km;
    // Asking for supervision only drops the architectural study fee, and the study part of the
    // programming goes with it. The supervision part follows the architectural class: 11990 × 1.5
    // = 17985.
    ComputeKindFee(study, StudyKind::Architectural, false, true);
    EXPECT_EQ(programming(), std::pair(0.0, 17985.0));

    study.budget = 0;
    EXPECT_EQ(programming(), std::pair(0.0, 0.0));
    // The landscaping budget joins the base once that kind has a fee. With the building's budget
    // at 0 it supplies the whole million, hence 17985 again.
    ComputeKindFee(study, StudyKind::Landscaping, true, true);
    EXPECT_EQ(programming(), std::pair(0.0, 17985.0));
    study.specialCase = SpecialCase::LegalisationBefore1955;
    EXPECT_EQ(programming(), std::pair(0.0, 0.0));
}

TEST(FeeFormulas, TheMinimumLeavesTheTopographicFeeOnTop) {
    StudyBlock study = MillionStudy();
    study[StudyKind::Topographical].studyFee = 500;
    // With no fee but the topographic one there is nothing to raise, so this is not below the
    // minimum.
    EXPECT_FALSE(IsBelowMinimumFee(study));
    study.programmingStudyFee = 300;
    study[StudyKind::Architectural].studyFee = 2000;
    study[StudyKind::Architectural].supervisionFee = 1200;
    EXPECT_TRUE(IsBelowMinimumFee(study));

    // The programming fee of 300 counts towards the 5000 but is not scaled, which leaves 4700. The
    // divisor is 2000 + 1200 + 500 = 3700, giving 2541 and 1524; the missing 635 goes to the study
    // fee, 3176. The topographic 500 comes on top, hence 5500.
    EXPECT_TRUE(MinimumFeeAdjustment(study));
    EXPECT_EQ(study[StudyKind::Architectural].studyFee, 3176);
    EXPECT_EQ(study[StudyKind::Architectural].supervisionFee, 1524);
    EXPECT_EQ(FeeTableTotals(study).total(), 5500);
    EXPECT_FALSE(IsBelowMinimumFee(study));
}

}  // namespace
}  // namespace zu::split
