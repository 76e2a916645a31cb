/*
 * Plays scripted answers into DataMain, which lead it to the menu behind item 4, and checks the
 * program that comes next, the study, the screen and the tones. The study belongs to the fixture
 * and outlives a call of choose, so a later visit in the same test sees what an earlier one stored
 * unless NewStudy comes between. A script that stops early leaves its last message on the screen,
 * where the test can read it.
 */
#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/fees.h"
#include "permit/data/data.h"
#include "permit/lib/form_titles.h"
#include "tests/support/office_test.h"

namespace zu::data {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

class FormsMenu : public OfficeTest {
protected:
    // Puts "4" in front of its own copy of the answers, so a script begins inside the menu under
    // test. The result is empty when the script ends before a next program is chosen, as with
    // choose({}).
    std::optional<Program> choose(Answers answers) {
        answers.insert(answers.begin(), "4");
        return play(DataMain, answers);
    }

    std::vector<int> chosenForms() const {
        std::vector<int> numbers;
        for (const PermitForm form : allPermitForms) {
            if (study.printForm[form]) numbers.push_back(NumberOf(form));
        }
        return numbers;
    }
};

TEST_F(FormsMenu, ListsTheFormsAndTheContributionsOfANewStudy) {
    EXPECT_EQ(choose({}), std::nullopt);
    ExpectPrintout(screen(), "permit/data/forms_menu.txt");
}

TEST_F(FormsMenu, BeginsWithTheFormsThatTheStudyCanFillIn) {
    // One duty is enough to switch forms on: a designer for fuel gas gives 2 and 3, and a
    // supervisor for statics adds 9 to them. An owner's name by itself gives none.
    const std::pair<void (*)(StudyBlock&), std::vector<int>> cases[] = {
        {[](StudyBlock& s) { s.projectTitle = u"ΟΙΚΙΑ"; }, {1, 6}},
        {[](StudyBlock& s) { s[StudyKind::FuelGas].engineerAssignment = Assigned(1, 0); }, {2, 3}},
        {[](StudyBlock& s) { s[StudyKind::Static].engineerAssignment = Assigned(0, 1); }, {2, 3, 9}},
        {[](StudyBlock& s) { s[StudyKind::ThermalInsulation].engineerAssignment = Assigned(1, 1); },
         {2, 3, 10}},
        {[](StudyBlock& s) { s.concreteEngineer = EngineerNumber(1); }, {4}},
        {[](StudyBlock& s) { s[StudyKind::Lift].supervisionFee = 10; }, {5, 11}},
        {[](StudyBlock& s) { s.modificationBudget = 100; }, {7}},
        {[](StudyBlock& s) { s.ownerName = u"ΝΙΚΟΥ"; }, {}},
    };
    for (const auto& [prepare, forms] : cases) {
        NewStudy(study);
        prepare(study);
        choose({});
        EXPECT_EQ(chosenForms(), forms);
    }
}

TEST_F(FormsMenu, SwitchesAFormOnAfterSayingWhatItLacks) {
    const char* const lacks[] = {"τίτλος",   "ανάθεση μελετών", "ανάθεση μελετών", "σκυροδέματος",
                                 "αμοιβών",  "τίτλος",          "προϋπολογισμός",  "εργοδότου",
                                 "στατικών", "θερμομόνωσης",    "αμοιβών"};
    int form = 0;
    for (const char* lack : lacks) {
        const std::string item = std::to_string(++form);
        choose({item});
        EXPECT_THAT(row(23), HasSubstr(lack));
        EXPECT_EQ(row(24), " Δώστε <ENTER> για να προχωρήσετε");
        // The empty answer acknowledges the message, and then the form is on. It stands alone in
        // the list although earlier rounds switched on others, because a new visit starts again
        // from what the study can fill in, here nothing.
        choose({item, ""});
        EXPECT_EQ(chosenForms(), std::vector{form});
    }
    choose({"1", "", "1"});
    EXPECT_FALSE(study.printForm[PermitForm::Application]);
    EXPECT_EQ(tones(), 1);
}

TEST_F(FormsMenu, CountsCopiesDownAndForgetsThemOnTheNextVisit) {
    study.budget = 1000;
    study.ownerName = u"ΝΙΚΟΥ";

    // The budget has form 7 on from the start with two copies, so one "7" leaves 1. Form 8 starts
    // off, so its first "8" gives 2.
    choose({"7", "8"});
    EXPECT_EQ(row(8), "  7 Σημείωμα κατάθεσης εισφορών (Πολύχρωμο)...............NAI ( X 1 )");
    EXPECT_THAT(row(9), EndsWith("...NAI ( X 2 )"));

    // Form 7 starts again at 2 and goes to 1 and then off. Had the 1 of the first visit survived,
    // the second "7" would have switched the form on again.
    choose({"7", "7"});
    EXPECT_THAT(row(8), EndsWith("...OXI"));
    EXPECT_THAT(row(9), EndsWith("...OXI"));
    EXPECT_EQ(study.depositCopies, 0);
    EXPECT_EQ(study.infoCopies, 0);
}

// Items 12 and 14 switch the municipality and KH; 15, 16 and 17 ask for the figures. Switching KH
// off drops what hangs on it: after a share of 40 and an exempt budget of 300, "14" leaves both at
// 0. Switching a contribution back on with 12 or 14 cancels the owner's exemption of 500. An
// exemption of 1 switches both contributions off, and a second "17" clears it without switching
// them on.
TEST_F(FormsMenu, KeepsTheContributionChoicesConsistent) {
    // Municipality due, KH due, budget exempt from KH, the municipality's share, the owner's exemption.
    using Choices = std::tuple<bool, bool, double, double, double>;
    const struct {
        Answers answers;
        Choices expected;
        // Refused answers sound a tone and the question stays open: after "14", "15" the answers
        // -1, 1001 and x make three, and 1000, the whole budget, is taken.
        int tones = 0;
    } cases[] = {
        {{"16", "40", "12"}, {false, true, 0, 0, 0}},
        {{"16", "40", "15", "300", "14"}, {true, false, 0, 0, 0}},
        {{"12", "17", "500", "12"}, {true, true, 0, 0, 0}},
        {{"14", "17", "500", "14"}, {true, true, 0, 0, 0}},
        {{"14", "15", "-1", "1001", "x", "1000"}, {true, true, 1000, 0, 0}, 3},
        {{"14", "15", ""}, {true, false, 0, 0, 0}},
        {{"17", "1", "16", "1", "-5", "100.5", "100"}, {true, true, 0, 100, 0}, 3},
        {{"12", "17", "500", "16", ""}, {false, true, 0, 0, 500}},
        {{"16", "40", "15", "0.5", "1", "17", "1"}, {false, false, 0, 0, 1}, 1},
        {{"17", "1", "17"}, {false, false, 0, 0, 0}},
        {{"15", "300", "17", "0.5", "5", "1001", "1000"}, {true, true, 0, 0, 1000}, 3},
        {{"15", "300", "17", ""}, {true, true, 300, 0, 0}},
        {{"13.10", "19", "0.5"}, {true, true, 0, 0, 0}, 3},
    };
    for (const auto& [answers, expected, refusals] : cases) {
        SCOPED_TRACE(testing::PrintToString(answers));
        NewStudy(study);
        study.budget = 1000;
        // 1001 is refused in spite of these 200, so the budget of 1000 alone is the limit of an
        // exemption.
        study[StudyKind::Landscaping].kindBudget = 200;
        choose(answers);
        EXPECT_EQ(Choices(study.municipalityDue, study.khDue, study.khExemptBudget,
                          study.khMunicipalityPercent, study.ownerExemption),
                  expected);
        EXPECT_EQ(tones(), refusals);
        // The choice prompt shows that the script ended in the menu and not in a question still
        // waiting for a figure.
        EXPECT_EQ(row(23), " ΕΚΛΟΓΗ :");
    }
}

TEST_F(FormsMenu, ExplainsAShareOfKhThatWasTypedAsAFraction) {
    choose({"16", "0.4"});
    EXPECT_EQ(row(7), std::string(75, '-'));
    EXPECT_EQ(row(9), " ΠΟΣΟΣΤΟ % ΤΟΥ ΚΗ ΥΠΕΡ ΔΗΜΟΥ =0.4");
    EXPECT_EQ(row(10), "Δώστε το ποσοστό σε εκατοστιαίες μονάδες.");
}

TEST_F(FormsMenu, ADemolitionCannotSwitchTsmedeOff) {
    choose({"13", "13.1", "1"});
    EXPECT_EQ(row(15), " 13 ΤΣΜΕΔΕ ΑΜΟΙΒΗΣ ΕΠΙΒΛΕΨΗΣ...........:OXI    13.1 ΑΝΕΞΑΡΤΗΤΟ ΤΣΜΕΔΕ.....NAI");

    study.demolition = true;
    // The first visit left 13 off. Two plain switches would end at off again, so finding it on
    // shows that the demolition held it there.
    choose({"13", "13", "13.1", ""});
    EXPECT_TRUE(study.tsmedeOnSupervision);
    EXPECT_FALSE(study.independentTsmede);
}

TEST_F(FormsMenu, WarnsBeforePrintingWhenFeesAndEngineersDisagree) {
    StudyKindRow& statics = study[StudyKind::Static];
    statics.studyFee = 100;
    statics.engineerAssignment = Assigned(3, 0);
    EXPECT_EQ(choose({"18"}), Program::Forms);

    // Engineer 3 now supervises without a supervision fee; the "1" goes on to the forms in spite
    // of the warning.
    statics.engineerAssignment = Assigned(3, 3);
    EXPECT_EQ(choose({"18", "1"}), Program::Forms);
    EXPECT_TRUE(shown("-\n\n ΥΠΑΡΧΕΙ ΜΗΧΑΝΙΚΟΣ ΧΩΡΙΣ ΝΑ ΤΟΥ ΕΧΕΙ ΑΝΑΤΕΘΕΙ ΚΑΠΟΙΑ ΜΕΛΕΤΗ\n\n\n\n Να"));
    EXPECT_EQ(row(1), "");

    statics.engineerAssignment = {};
    EXPECT_EQ(choose({"18", "0", "5"}), Program::Menu);
    EXPECT_TRUE(shown("-\n\n\n ΥΠΑΡΧΕΙ ΜΕΛΕΤΗ ΧΩΡΙΣ ΝΑ ΕΧΕΙ ΑΝΑΤΕΘΕΙ ΣΕ ΜΗΧΑΝΙΚΟ\n\n\n Να"));
}

TEST_F(FormsMenu, WarnsBeforePrintingADepositNoteThatLeavesTheFundARemainderBelowZero) {
    EngineerArchive engineers(office.folder);
    engineers.add({u"ΠΑΠΑΔΑΚΗΣ", u"ΝΙΚΟΣ"});
    engineers.add({u"ΠΑΠΑ", u"ΑΝΝΑ"});
    study.budget = 100000;
    study.lambda = 0.23;
    // Each designs out of seat, but the fees count one designer's 460: the remainder is -460.
    for (const auto& [kind, fee, designer] :
         {std::tuple(StudyKind::Architectural, 3000, 1), std::tuple(StudyKind::Static, 1500, 2)}) {
        study[kind].studyFee = Single(fee);
        study[kind].studyOutOfSeatClass = OutOfSeatClass::To75Km;
        study[kind].engineerAssignment = Assigned(designer, 0);
    }
    // The fee is derived from the count, so the two must change together. With lambda 0.23 one
    // designer comes to 2000 * 0.23 = 460, while two who design out of seat take 920, which leaves
    // 460 - 920 = -460.
    const auto countDesigners = [&](int count) {
        study.outOfSeatCount = Single(count);
        study.outOfSeatFee = OutOfSeatFee(study.outOfSeatCount, study.lambda);
    };
    countDesigners(1);

    EXPECT_EQ(choose({"18", "0", "5"}), Program::Menu);
    EXPECT_EQ(tones(), 1);
    EXPECT_TRUE(
        shown("-\n\n\n\n"
              " ΥΠΑΡΧΟΥΝ ΠΕΡΙΣΣΟΤΕΡΟΙ ΜΕΛΕΤΗΤΕΣ ΕΚΤΟΣ ΕΔΡΑΣ ΑΠΟ ΟΣΟΥΣ ΔΗΛΩΘΗΚΑΝ (ΕΠΙΛΟΓΗ 10)\n"
              " ΚΑΙ ΤΟ ΥΠΟΛΟΙΠΟ ΑΜΟΙΒΗΣ ΤΟΥ ΤΣΜΕΔΕ ΣΤΟ ΠΟΛΥΧΡΩΜΟ ΘΑ ΕΙΝΑΙ ΑΡΝΗΤΙΚΟ\n\n\n Να"));

    // Without the deposit note, or with both designers counted, there is nothing to say.
    EXPECT_EQ(choose({"7", "7", "18"}), Program::Forms);
    countDesigners(2);
    EXPECT_EQ(choose({"18"}), Program::Forms);
    EXPECT_EQ(tones(), 0);
}

TEST_F(FormsMenu, UnderTheFrontEndSaysWhenTheFormsWillBePrinted) {
    study.runMode = RunMode::Desk;
    choose({});
    EXPECT_THAT(row(22), HasSubstr("μετά την έξοδο"));
    EXPECT_EQ(office.console.frame().cells[21][4].foreground, Colour::LightRed);
    EXPECT_EQ(office.console.frame().cells[23][1].foreground, Colour::Green);
}

}  // namespace
}  // namespace zu::data
