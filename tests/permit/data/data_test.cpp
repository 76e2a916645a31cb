/*
 * Plays the main menu of the data program and its two pages of texts, for the project and for the
 * owner. Answers go in as typed, and the tests then read the screen rows, the tones of refused
 * answers and the study itself. The study lives on from one play to the next within a test, while
 * tones are counted for each play. The menu rounds its answer to an item, but the pages refuse a
 * fraction.
 */
#include "permit/data/data.h"

#include "tests/support/office_test.h"

namespace zu::data {
namespace {

using Data = OfficeTest;

TEST_F(Data, MainMenuRoundsTheAnswerAHalfToTheEvenItemBeforeTestingIt) {
    const std::pair<std::string, std::string> titles[] = {
        {"0.6", " ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΥ"},
        {"1.4", " ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΥ"},
        {"1.5", " ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΔΟΤΟΥ"},
        {"2.5", " ΛΕΠΤΟΜΕΡΗ ΣΤΟΙΧΕΙΑ ΕΡΓΟΔΟΤΟΥ"},
    };
    for (const auto& [answer, title] : titles) {
        play(DataMain, {answer});
        EXPECT_EQ(row(2), title) << answer;
    }
    // Both round to 5, the item that leaves. The six answers before it are refused with a tone
    // each: 0.5 rounds to the even 0, 5.5 and 5.6 to 6, and 3e38 is far beyond the range of an
    // integer.
    for (const std::string leave : {"4.6", "5.4"}) {
        EXPECT_EQ(play(DataMain, {"", "0.5", "5.5", "5.6", "ΑΒ", "3e38", leave}), Program::Menu);
        EXPECT_EQ(tones(), 6);
        EXPECT_EQ(row(13), " ΕΚΛΟΓΗ : " + leave);
    }
}

// A text of the study, by pointer to member, and the most characters its item accepts.
struct Field {
    Text StudyBlock::*text;
    std::size_t length;
};

class Particulars : public OfficeTest {
protected:
    // The fields must stand in the order of the page, as the place in the list gives the item
    // number to type.
    void expectItems(const std::string& page, std::initializer_list<Field> fields) {
        int item = 0;
        for (const auto& [text, length] : fields) {
            const std::string number = std::to_string(++item);
            // Copied anew for each item, so it carries the texts already filled in. Comparing the
            // whole study then shows that an item changed no field but its own.
            StudyBlock expected = study;
            expected.*text = Text(length, u'x');
            // The text of full length is taken; the one a character longer is refused with a
            // message and must leave the first in place.
            play(DataMain,
                 {page, number, std::string(length, 'x'), number, std::string(length + 1, 'y'), ""});
            EXPECT_TRUE(study == expected) << number;
            EXPECT_TRUE(shown("\n Μη δίνετε περισσότερα από " + std::to_string(length) + " στοιχεία\n"));
        }
        // The number past the last item, 00 and 3.5 make the three tones. A single 0 goes back to
        // the main menu, where 5 leaves.
        EXPECT_EQ(play(DataMain, {page, std::to_string(item + 1), "00", "3.5", "0", "5"}), Program::Menu);
        EXPECT_EQ(tones(), 3);
    }
};

TEST_F(Particulars, EachItemFillsItsOwnFieldUpToItsLength) {
    using S = StudyBlock;
    expectItems("1", {{&S::projectTitle, 48},
                      {&S::projectAddress, 48},
                      {&S::projectDistrict, 24},
                      {&S::projectMunicipality, 24},
                      {&S::buildingBlock, 16},
                      {&S::prefecture, 16},
                      {&S::planningOffice, 16},
                      {&S::projectPostcode, 16},
                      {&S::projectPoliceDept, 16},
                      {&S::protocolNumber, 16},
                      {&S::contributionFund, 16},
                      {&S::ikaOffice, 16},
                      {&S::applicationDate, 16},
                      {&S::futureFloors, 16}});
    expectItems("2", {{&S::ownerName, 48},
                      {&S::ownerStreet, 48},
                      {&S::ownerDistrict, 24},
                      {&S::ownerMunicipality, 24},
                      {&S::ownerPostcode, 16},
                      {&S::ownerPoliceDept, 16},
                      {&S::ownerTaxNumber, 16},
                      {&S::ownerTaxOffice, 16},
                      {&S::ownerPhone, 16},
                      {&S::ownerIdNumber, 16},
                      {&S::ownerProfession, 16},
                      {&S::ownerFatherName, 16}});
}

TEST_F(Particulars, EnterKeepsATextAndZeroClearsIt) {
    study.projectTitle = study.projectAddress = study.futureFloors = u"ΔΥΟ";

    // Item 1 is cleared, item 2 kept by Enter and item 14 cleared. The final 2 opens item 2 again
    // without answering it, so that its present text and its prompt stay on the screen to be read.
    play(DataMain, {"1", "1", "0", "2", "", "14", "0", "2"});

    EXPECT_EQ(row(3), " ------------------------");
    EXPECT_EQ(row(4), "  1 ΤΙΤΛΟΣ..................");
    // Cleared, this item shows -0-, unlike the title, which is left blank.
    EXPECT_EQ(row(17), " 14 ΠΡΟΒΛΕΨΗ ΟΡΟΦΩΝ.........-0-");
    EXPECT_EQ(row(18), " <ENTER>= ΕΠΙΣΤΡΟΦΗ");
    EXPECT_EQ(row(21), " ΔΙΕΥΘΥΝΣΗ : ΔΥΟ");
    EXPECT_EQ(row(23), " (0) ΔΩΣΤΕ ΝΕΑ ΔΙΕΥΘΥΝΣΗ :");

    // The owner has two items fewer, and his screen has an empty row above its hint.
    play(DataMain, {"2"});
    EXPECT_EQ(row(15), " 12 ΟΝΟΜΑ ΠΑΤΡΟΣ Η ΣΥΖΥΓΟΥ..");
    EXPECT_EQ(row(16), "");
    EXPECT_EQ(row(17), " <ENTER>= ΕΠΙΣΤΡΟΦΗ");
}

}  // namespace
}  // namespace zu::data
