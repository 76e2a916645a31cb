/*
 * Checks the bytes of the file IKA behind office.settings and the values read back from it. Record
 * n takes 4 bytes from 4 × (n − 1): a little-endian float or, for the subwork estimates, a
 * two-byte integer and two blanks. The last test writes from two threads at once.
 */
#include <thread>

#include "tests/support/office_test.h"

namespace zu {
namespace {

using namespace std::string_literals;

using SettingsFileTest = OfficeTest;

TEST_F(SettingsFileTest, RecordsLieAtTheirOffsets) {
    SubworkShares estimates;
    estimates[1] = 999;
    office.settings.write({{Setting::StartingPrice, 2.5}, {Setting::Class8DayWage, 1}});
    office.settings.writeSubworkEstimates(AnalysisGroup::OfficesAndShops, estimates);

    Bytes expected(123 * 4, '\0');
    // The suffix s keeps the zero bytes, at which a plain literal would end.
    expected.replace(4, 4, "\x00\x00\x80\x3F"s);
    for (std::size_t record = 41; record <= 60; ++record) expected.replace(4 * record - 2, 2, "  ");
    // 999 is 0x03E7, low byte first, at the start of record 41.
    expected.replace(160, 2, "\xE7\x03");
    expected.replace(488, 4, "\x00\x00\x20\x40"s);
    EXPECT_EQ(scratch.read("IKA"), expected);
    EXPECT_EQ(office.settings.read().subworkEstimates(AnalysisGroup::OfficesAndShops), estimates);
}

TEST_F(SettingsFileTest, AWriteChangesOnlyItsOwnRecordsAndKeepsThoseBeyondTheLast) {
    Bytes records(130 * 4, '\x11');
    scratch.write("IKA", records);
    SaveIkaValue(office.settings, Setting::Lambda, 2.5);
    // Lambda is record 10, so its bytes start at 36.
    EXPECT_EQ(scratch.read("IKA"), records.replace(36, 4, "\x00\x00\x20\x40"s));
}

TEST_F(SettingsFileTest, WhatIsMissingOrNoNumberReadsAsZero) {
    EXPECT_EQ(office.settings.read()[Setting::Lambda], 0);
    EXPECT_EQ(scratch.read("IKA"), "");

    // The first record is a NaN, the second 2.5, and the third lacks its last byte.
    scratch.write("IKA", "\x00\x00\xC0\x7F\x00\x00\x20\x40\x01\x02\x03"s);
    LoadAllSettings(study, office.settings.read());
    EXPECT_EQ(study.meanDayWage, 0);
    EXPECT_EQ(study.class8DayWage, 2.5);
    EXPECT_EQ(study.ikaPercent, 0);
}

TEST_F(SettingsFileTest, TwoWritersNeverUndoEachOther) {
    constexpr int rounds = 30;
    const auto count = [&](Setting setting) {
        // Only one thread changes each setting, so its own read is never out of date; a write that
        // put back the other records from an earlier read would leave a count below 30.
        for (int round = 0; round < rounds; ++round) {
            SaveIkaValue(office.settings, setting, office.settings.read()[setting] + 1);
        }
    };
    std::thread frontEnd(count, Setting::PaperSize);
    count(Setting::Lambda);
    frontEnd.join();
    EXPECT_EQ(office.settings.read()[Setting::PaperSize], rounds);
    EXPECT_EQ(office.settings.read()[Setting::Lambda], rounds);
}

}  // namespace
}  // namespace zu
