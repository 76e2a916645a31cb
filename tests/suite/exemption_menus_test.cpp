/*
 * Plays typed exemption amounts through two menu programs and judges each by the tones sounded and
 * the study field left behind. The first test sends a table of amounts around the limits through
 * both programs, each starting from the same study. The second pins the wording around a refused
 * owner's exemption, where the programs differ.
 */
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
        // The whole study is put back before returning, so an amount that one program took cannot
        // alter what the next is given.
        const StudyBlock before = study;
        study.workText = u"17";
        play(program, answers);
        const bool taken = tones() == 0 && study.*field == std::stof(answers.back());
        // A tone with a changed field fails here, and so does a silent refusal. Since a refusal
        // must leave 0, the field has to be 0 before the call.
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
    // An owner's exemption of 300 leaves 1000 - 300 = 700 for the kh field, so 701 is refused.
    // With a landscaping fee the owner's limit rises to 1000 + 200 = 1200, while the kh field
    // still refuses 1200. For the owner, 1 stands for the whole budget and is stored as 1, though
    // 1.5 and 5 are refused.
    for (const auto& [field, ownerExemption, landscapingFee, typed, taken] : cases) {
        study.budget = 1000;
        study[StudyKind::Landscaping] = {.kindBudget = 200, .supervisionFee = landscapingFee};
        study.ownerExemption = ownerExemption;
        const bool isKh = field == kh;
        EXPECT_EQ(takes(dues::DuesMain, {isKh ? "4" : "8", typed}, field), taken) << typed;
        EXPECT_EQ(takes(data::DataMain, {"4", isKh ? "15" : "17", typed}, field), taken) << typed;
    }
}

TEST_F(ExemptionMenus, WordTheOwnersExemptionEachInItsOwnWay) {
    const struct {
        Program (*program)(Office&);
        Answers answers;
        Single startingPrice;
        std::string wholeBudgetLine, partLine;
    } cases[] = {
        {dues::DuesMain,
         {"8", "5"},
         350,
         " Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προυπολογισμό του έργου,",
         " δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προυπολογισμού (σε ΕΥΡΩ)"},
        {dues::DuesMain,
         {"8", "5"},
         15000,
         " Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προυπολογισμό του έργου,",
         " δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προυπολογισμού (σε ΔΡΑΧ)"},
        {data::DataMain,
         {"4", "17", "5"},
         15000,
         " Εάν η απαλλαγή κρατήσεων αφορά ολόκληρο τον προϋπολογισμό του έργου,",
         " δώστε 1<ENTER>.   Αλλως δώστε το τμήμα του προϋπολογισμού (σε EURO)"},
    };
    // The dues menu names the currency by the starting price, ΕΥΡΩ at 350 and ΔΡΑΧ at 15000; the
    // data menu says EURO even at 15000.
    for (const auto& [program, answers, startingPrice, wholeBudgetLine, partLine] : cases) {
        SCOPED_TRACE(partLine);
        study.budget = 1000;
        study.startingPrice = startingPrice;
        study.workText = u"17";
        play(program, answers);
        EXPECT_EQ(tones(), 1);
        EXPECT_EQ(row(7), " για το οποίο ο ιδιοκτήτης απαλλάσσεται από τις κρατήσεις : 5");
        // A refused amount brings the whole note again below it.
        for (const int top : {1, 8}) {
            // The headings fall on rows 2 and 9, either side of the answer on row 7.
            EXPECT_EQ(row(top + 1), " ΑΠΑΛΛΑΓΗ ΚΡΑΤΗΣΕΩΝ ΙΔΙΟΚΤΗΤΟΥ");
            EXPECT_EQ(row(top + 4), wholeBudgetLine);
            EXPECT_EQ(row(top + 5), partLine);
        }
        EXPECT_EQ(study.ownerExemption, 0);
    }
}

}  // namespace
}  // namespace zu
