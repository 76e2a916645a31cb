#include <gmock/gmock.h>

#include <string>

#include "dues/dues/dues.h"
#include "permit/data/data.h"
#include "tests/support/office_test.h"

// The taxes menu and the forms menu both give a study its exemptions, and take the same amounts for them.

namespace zu {
namespace {

class ExemptionMenus : public OfficeTest {
protected:
    /// Whether the program takes the typed amount into the field, or refuses it with a tone.
    bool takes(Program (*program)(Office&), const Answers& answers, Single StudyBlock::*field) {
        const StudyBlock before = study;
        study.workText = u"17";
        play(program, answers);
        const bool taken = tones() == 0 && study.*field == std::stof(answers.back());
        EXPECT_TRUE(taken || (tones() == 1 && study.*field == 0)) << answers.back();
        study = before;
        return taken;
    }
};

TEST_F(ExemptionMenus, TakeTheSameExemptions) {
    constexpr auto kh = &StudyBlock::khExemptBudget;
    constexpr auto owner = &StudyBlock::ownerExemption;
    // A budget of 1000, and a landscaping of 200 that is charged only with a fee.
    const struct {
        Single StudyBlock::*field;
        Single ownerExemption, landscapingFee;
        std::string typed;
        bool taken;
    } cases[] = {
        {kh, 0, 0, "0.5", false},     {kh, 0, 0, "1", true},        {kh, 0, 0, "1000", true},
        {kh, 0, 0, "1000.5", false},  {kh, 0, 50, "1200", false},   {kh, 300, 0, "700", true},
        {kh, 300, 0, "701", false},   {owner, 0, 0, "1", true},     {owner, 0, 0, "1.5", false},
        {owner, 0, 0, "5", false},    {owner, 0, 0, "10", true},    {owner, 0, 0, "1000", true},
        {owner, 0, 0, "1001", false}, {owner, 0, 50, "1200", true}, {owner, 0, 50, "1201", false},
    };
    for (const auto& [field, ownerExemption, landscapingFee, typed, taken] : cases) {
        study.budget = 1000;
        study[StudyKind::Landscaping] = {.kindBudget = 200, .supervisionFee = landscapingFee};
        study.ownerExemption = ownerExemption;
        const bool isKh = field == kh;
        EXPECT_EQ(takes(dues::DuesMain, {isKh ? "4" : "8", typed}, field), taken) << typed;
        EXPECT_EQ(takes(data::DataMain, {"4", isKh ? "15" : "17", typed}, field), taken) << typed;
    }
}

}  // namespace
}  // namespace zu
