/*
 * Runs EngineerArchive on a file in a scratch office folder and compares the bytes it leaves
 * there. An engineer takes 400 bytes, ten records of 40, and counts as in use through the 9999 at
 * offset 210. The expected bytes are spelled out by hand or built by Stored, so that a shift of
 * one place shows.
 */
#include "core/lib/files/engineer_archive.h"

#include "tests/support/office_test.h"

namespace zu {
namespace {

/// The 400 bytes of an engineer in use, filled with one letter; his tenth record with its small one.
Bytes Stored(char letter) {
    // Setting the bit 0x20 turns 'A' into 'a' and '\0' into a blank, which tells whose tenth
    // record lies where after a move.
    return (Bytes(360, letter) + Bytes(40, static_cast<char>(letter | 0x20))).replace(210, 10, "9999      ");
}

using EngineersFile = OfficeTest;

TEST_F(EngineersFile, PutsEveryFieldInItsPlace) {
    EngineerArchive engineers(office.folder);
    EXPECT_EQ(scratch.read("ST-MHX"), "");
    const EngineerRecord engineer = {u"Αώ",    u"first", u"father", u"trade", u"office", u"home", u"tel1",
                                     u"tel2",  u"tee",   u"plan",   u"tax",   u"afm",    u"code", u"post",
                                     u"place", u"year",  u"id",     u"date",  u"police"};

    EXPECT_EQ(engineers.add(engineer), EngineerNumber(1));
    // The 25 letters are cut to the 20 of the surname's place, so that the first name still starts
    // at offset 20.
    EXPECT_EQ(engineers.add({.surname = Repeated(u'x', 25), .firstName = u"y"}), EngineerNumber(2));

    const Bytes content = scratch.read("ST-MHX");
    ASSERT_EQ(content.size(), 800u);
    EXPECT_EQ(content.substr(0, 440),
              "\x80\xE9                  first               "
              "father              trade               "
              "office                                  "
              "home                                    "
              "tel1      tel2      tee       plan      "
              "tax       9999      afm       post      "
              "place     year      id        date      "
              "police                                  "
              "code                                    "
              "                                        "
              "xxxxxxxxxxxxxxxxxxxxy                   ");
    EXPECT_EQ(EngineerArchive(office.folder)[firstEngineer], engineer);
}

TEST_F(EngineersFile, AChangeTouchesOnlyItsField) {
    Bytes content = Stored('A') + Stored('\0') + "tail";
    scratch.write("st-mhx", content);

    EngineerArchive(office.folder).change(EngineerNumber(2), &EngineerRecord::taxRegistrationNumber, u"123");

    // Engineer 2 starts at byte 400 and the field lies 220 further, hence 620; blanks fill it up
    // to 10 bytes.
    EXPECT_EQ(scratch.read("st-mhx"), content.replace(620, 10, "123       "));
}

TEST_F(EngineersFile, ADeletionMovesNineRecordsOfEachLaterEngineer) {
    scratch.write("ST-MHX", Stored('A') + Stored('B') + Stored('C'));
    EngineerArchive engineers(office.folder);

    engineers.remove(EngineerNumber(2));

    // C moves by nine records only: the tenth records b and c stay where they are and the freed
    // 360 bytes turn blank. The file keeps its length, and the next engineer takes number 3 again.
    EXPECT_EQ(scratch.read("ST-MHX"),
              Stored('A') + Stored('C').substr(0, 360) + Bytes(40, 'b') + Bytes(360, ' ') + Bytes(40, 'c'));
    EXPECT_EQ(engineers.count(), 2);
    EXPECT_EQ(engineers.add({}), EngineerNumber(3));
    EXPECT_EQ(scratch.read("ST-MHX").size(), 1200u);
}

TEST_F(EngineersFile, CountsUpToAGapACutOrNinetyNine) {
    Bytes hundred;
    for (int number = 1; number <= 100; ++number) hundred += Stored('A');
    // The 9999 fills bytes 210 to 213, so a second engineer cut to 213 bytes is not counted and
    // one of 214 is. A blank engineer ends the count, though C follows.
    const std::pair<Bytes, int> cases[] = {
        {Stored('A') + Bytes(400, ' ') + Stored('C'), 1},
        {Stored('A') + Stored('B').substr(0, 213), 1},
        {Stored('A') + Stored('B').substr(0, 214), 2},
        {hundred, 99},
    };
    for (const auto& [content, count] : cases) {
        scratch.write("ST-MHX", content);
        const EngineerArchive engineers(office.folder);
        EXPECT_EQ(engineers.count(), count);
        // A number outside 1 to the count gives an empty record, even the 100th, which the last
        // file does hold.
        for (const int number : {-1, 0, count + 1})
            EXPECT_EQ(engineers[EngineerNumber(number)], EngineerRecord{}) << number;
    }
}

}  // namespace
}  // namespace zu
