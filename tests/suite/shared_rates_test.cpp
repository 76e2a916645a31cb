#include <gmock/gmock.h>

#include "core/lib/study/currency.h"
#include "dues/dues/dues_amounts.h"
#include "permit/forms/deposit_amounts.h"
#include "tests/support/worked_study.h"

// The taxes sheet and the deposit note charge the budget and the fees at the same rates, each by its own
// steps. Where the owner is exempt in part, the note chooses the bracket of KH before the exemption and the
// sheet after it; they must agree on every other contribution, and on KH wherever no exemption parts them.

namespace zu {
namespace {

using Change = void (*)(StudyBlock&);

void InDrachmae(StudyBlock& study) {
    study.startingPrice = 15000;
    study.budget *= drachmaeToTheEuro;
    for (StudyKindRow& row : study.studyKindTable) {
        row.studyFee *= drachmaeToTheEuro;
        row.supervisionFee *= drachmaeToTheEuro;
    }
}

TEST(SharedRates, TheTaxesSheetAndTheDepositNoteAgree) {
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"a first building", [](StudyBlock&) {}},
        {"an addition, at the flat rates", [](StudyBlock& s) { s.buildingKind = BuildingKind::Addition; }},
        {"fees named to an engineer",
         [](StudyBlock& s) { s[StudyKind::Architectural].engineerAssignment = Assigned(1, 0); }},
        {"the supervision's fund apart", [](StudyBlock& s) { s.tsmedeOnSupervision = false; }},
        {"an owner exempt in part", [](StudyBlock& s) { s.ownerExemption = 39707; }},
        {"a budget in the fourth bracket of KH",
         [](StudyBlock& s) {
             s.budget = 294;
             s.workDayWages = 5;
         }},
        // 19999999 has no single of its own: KH is charged on the 20000000 that the taxes sheet keeps.
        {"a large addition with a part exempt from KH",
         [](StudyBlock& s) {
             s.buildingKind = BuildingKind::Addition;
             s.budget = 20'000'000;
             s.khExemptBudget = 1;
         }},
        {"in drachmae", InDrachmae},
        {"an addition in drachmae",
         [](StudyBlock& s) {
             InDrachmae(s);
             s.buildingKind = BuildingKind::Addition;
         }},
    };
    for (const auto& [name, change] : cases) {
        StudyBlock study = WorkedStudy();
        change(study);
        const dues::DuesAmounts sheet = dues::DuesCompute(study);
        const forms::DepositAmounts note = forms::ComputeDepositAmounts(study, 1);

        if (PaysFlatKh(study) || study.ownerExemption == 0) {
            EXPECT_EQ(sheet.khContribution, note.khContribution) << name;
        }
        EXPECT_EQ(sheet.municipalityContribution, note.municipalityContribution) << name;
        EXPECT_EQ(sheet.workTee, note.workTee) << name;
        EXPECT_EQ(sheet.workTsmede, note.workTsmede) << name;
        EXPECT_EQ(sheet.tsmedeTotal, note.tsmedeTotal) << name;
        EXPECT_EQ(sheet.publicFee, note.publicFee) << name;
        EXPECT_EQ(sheet.stampDuty, note.stampDuty) << name;
        EXPECT_EQ(sheet.budgetStampDuty, note.budgetStampDuty) << name;
        EXPECT_EQ(sheet.ogaLevy, note.ogaLevy) << name;
        EXPECT_GT(sheet.tsmedeTotal, Cents::Of(sheet.workTsmede)) << name;
    }
}

TEST(SharedRates, KhHasOneFigure) {
    // 1.9 + 1 x 1.5 % is 1.915, just below its half cent in single precision.
    StudyBlock study = WorkedStudy();
    study.budget = 294;
    study.workDayWages = 5;
    EXPECT_EQ(dues::DuesCompute(study).khContribution, 1.91_s);
    EXPECT_EQ(forms::ComputeDepositAmounts(study, 1).khContribution, 1.91_s);
}

TEST(SharedRates, TheAdvanceHasOneFigure) {
    // 110003 day-wages owe 181504.95 and 16500.45 of advance, 198005.40, which has no single of its own.
    StudyBlock study = WorkedStudy();
    study.workDayWages = 110'003;
    const Cents sheet = dues::DuesCompute(study).ikaAdvance;
    const Cents note = forms::ComputeDepositAmounts(study, 1).ikaAdvance.amount;
    EXPECT_EQ(Picture(u"#.##", sheet), u"198005.40");
    EXPECT_EQ(Picture(u"#.##", note), u"198005.40");
}

}  // namespace
}  // namespace zu
