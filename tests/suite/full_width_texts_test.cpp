#include <gmock/gmock.h>

#include <sstream>

#include "core/lib/files/engineer_archive.h"
#include "platform/unicode.h"
#include "suite/suite.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

using FullWidthTexts = OfficeTest;

/// A text of `width` characters in words of five letters, each found in no other text: the first and the
/// last letter name the text, the second the word's place in it.
Text WordsOf(int text, int width) {
    constexpr TextView letters = u"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ";
    const auto letter = [&](int place) { return letters[static_cast<std::size_t>(place % Length(letters))]; };
    Text words;
    for (int word = 0; Length(words) < width; ++word) {
        if (!words.empty()) words += u' ';
        words += {letter(text), letter(word), u'Α', u'Ω', letter(text / Length(letters))};
    }
    words.resize(static_cast<std::size_t>(width));
    if (words.back() == u' ') words.back() = u'Ω';
    return words;
}

struct WideText {
    Text StudyBlock::*field;
    int width;
    /// A text of its own, with no blank at which to break it.
    TextView whole = {};
};

/// Every text of the particulars, at the width that the study archive keeps of it.
constexpr WideText particulars[] = {
    {&StudyBlock::projectTitle, 48},
    {&StudyBlock::projectAddress, 48},
    {&StudyBlock::projectDistrict, 24},
    {&StudyBlock::projectMunicipality, 24},
    {&StudyBlock::buildingBlock, 16},
    {&StudyBlock::prefecture, 16},
    {&StudyBlock::planningOffice, 16},
    {&StudyBlock::projectPostcode, 16},
    {&StudyBlock::projectPoliceDept, 16},
    {&StudyBlock::protocolNumber, 16},
    {&StudyBlock::contributionFund, 16},
    {&StudyBlock::ikaOffice, 16},
    {&StudyBlock::applicationDate, 16},
    {&StudyBlock::futureFloors, 16},
    {&StudyBlock::ownerName, 48},
    {&StudyBlock::ownerStreet, 48},
    {&StudyBlock::ownerDistrict, 24},
    {&StudyBlock::ownerMunicipality, 24},
    {&StudyBlock::ownerPostcode, 16},
    {&StudyBlock::ownerPoliceDept, 16},
    {&StudyBlock::ownerTaxNumber, 16, u"0999999990999999"},
    {&StudyBlock::ownerTaxOffice, 16},
    {&StudyBlock::ownerPhone, 16},
    {&StudyBlock::ownerIdNumber, 16},
    {&StudyBlock::ownerProfession, 16},
    {&StudyBlock::ownerFatherName, 16},
};

/// Where a text is found, it must go on whole, word by word: on its line, or on the next, under its first
/// word or where the sheet takes up the rest of a text that it breaks. Returns the words found in order.
int WordsInOrder(const std::vector<Text>& lines, std::size_t line, std::size_t column, TextView text) {
    int found = 0;
    std::size_t place = column;
    for (std::size_t start = 0; start < text.size(); ++found) {
        const std::size_t end = std::min(text.find(u' ', start), text.size());
        const TextView word = text.substr(start, end - start);
        if (TextView(lines[line]).substr(std::min(place, lines[line].size()), word.size()) != word) {
            if (++line == lines.size()) return found;
            place = lines[line].find(word);
            if (place == Text::npos) return found;
        }
        place += word.size() + 1;
        start = end + 1;
    }
    return found;
}

TEST_F(FullWidthTexts, StayWithinTheirPageAndArePrintedWhole) {
    terminal.type(Joined({{"0"},
                          day::KeepSettings(),
                          day::DescribeBuilding(),
                          day::GiveParticulars(),
                          day::KeepCostTables()}));
    EngineerArchive engineers(office.folder);
    for (int engineer = 0; engineer < 3; ++engineer) engineers.add({.surname = u"Α", .firstName = u"Β"});
    EXPECT_THROW(RunPrograms(office, Program::Intro), InputEnded);
    std::vector<Text> texts;
    for (const auto& [field, width, whole] : particulars) {
        texts.push_back(whole.empty() ? WordsOf(static_cast<int>(texts.size()), width) : Text(whole));
        study.*field = texts.back();
    }

    // Every sheet, and then the fines of an unauthorised building.
    const Answers unauthorised = {"19", "0", "13", "2", "12000", "", "9", "8", "", "18", "1", "5"};
    terminal.type(Joined({day::PrintEverything(), unauthorised}));
    EXPECT_THROW(RunPrograms(office, Program::Menu), InputEnded);

    std::istringstream printout(printed());
    std::vector<Text> lines;
    for (std::string line; std::getline(printout, line);) {
        lines.push_back(FromUtf8(line));
        EXPECT_LE(Length(lines.back()), 80) << line;
    }
    for (const Text& words : texts) {
        // Wherever its start is printed, the whole text must follow.
        const std::size_t firstWord = std::min(words.find(u' '), words.size());
        const TextView start = TextView(words).substr(0, std::min<std::size_t>(firstWord, 5));
        int seen = 0;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            for (std::size_t column = lines[line].find(start); column != Text::npos;
                 column = lines[line].find(start, column + firstWord)) {
                ++seen;
                EXPECT_EQ(WordsInOrder(lines, line, column, words), std::ranges::count(words, u' ') + 1)
                    << ToUtf8(lines[line]);
            }
        }
        EXPECT_GT(seen, 0) << ToUtf8(words);
    }
}

}  // namespace
}  // namespace zu
