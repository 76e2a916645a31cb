#include <gmock/gmock.h>

#include "core/legal/legal.h"
#include "core/menu/menu.h"
#include "core/wages/wages.h"
#include "dues/cost/cost.h"
#include "dues/dues/dues.h"
#include "tests/support/worked_study.h"

namespace zu {
namespace {

struct Outcome {
    std::optional<Program> next;
    StudyBlock study;
    int tones;
    std::string screen;
};

class BlankAnswers : public OfficeTest {
protected:
    /// The program with these answers, on the worked study with dwellings of 100 m².
    Outcome run(Program (*program)(Office&), TextView workText, const Answers& answers) {
        study = WorkedStudy();
        study[SpaceKind::DwellingsTo150].useArea = 100;
        study.workText = workText;
        const auto next = play(program, answers);
        return {next, study, tones(), screen()};
    }
};

TEST_F(BlankAnswers, AreTheEmptyAnswerOfAPromptForAValue) {
    const struct {
        Program (*program)(Office&);
        TextView workText;
        Answers toThePrompt;
    } prompts[] = {
        {menu::MenuMain, u"", {"12"}},                         // the analytic budget
        {menu::MenuMain, u"", {"10", "1", "1", "2", "", ""}},  // the designers out of seat
        {legal::LegalMain, u"", {"4"}},                        // the completion of the building
        {wages::WagesMain, u"6", {"6", "1"}},                  // the mean day-wage
        {dues::DuesMain, u"17", {"4.1"}},                      // the least stamp duty
        {cost::CostMain, u"", {"6", "1"}},                     // a starting cost
    };
    for (const auto& [program, workText, toThePrompt] : prompts) {
        Answers empty = toThePrompt, blanks = toThePrompt;
        empty.push_back("");
        blanks.push_back("   ");
        const Outcome asEmpty = run(program, workText, empty);
        const Outcome asBlanks = run(program, workText, blanks);

        SCOPED_TRACE(asBlanks.screen);
        EXPECT_EQ(asBlanks.next, asEmpty.next);
        EXPECT_TRUE(asBlanks.study == asEmpty.study);
        EXPECT_EQ(asBlanks.tones, asEmpty.tones);
        EXPECT_EQ(asBlanks.screen, asEmpty.screen);
    }
}

}  // namespace
}  // namespace zu
