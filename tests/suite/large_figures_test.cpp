/*
 * Works a whole day in a drachma office with figures of up to nine digits, then searches the
 * result as text. LargeDrachmaDay joins the answers in the order in which they are typed, the test
 * lets the suite consume them, and Matching picks out whatever fits a regular expression. The
 * search for an exponent, in the printout and the screens, must find nothing; each of the others
 * must find its line in the printout.
 */
#include <gmock/gmock.h>

#include <regex>

#include "suite/suite.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

namespace zu {
namespace {

using LargeFigures = OfficeTest;

/// A drachma office with a building of 46000 m²: budgets of nine digits, fees and fines of eight.
Answers LargeDrachmaDay() {
    const Answers prices = {"1", "15000", "1", "2", "12000", "1", "4", "0.23", "1"};
    const Answers insurance = {"17",   "1", "6",   "6", "1",  "50", "2", "40", "3",
                               "16.5", "4", "1.5", "5", "20", "",   "1", ""};
    // The areas 24000, 8000, 6000, 3000 and 5000 make up the 46000 m².
    const Answers building = {"13", "2",    "24000", "7", "8000", "9", "6000", "",  "",  "3000", "10",
                              "26", "5000", "0",     "",  "15",   "1", "2",    "3", "5", "7",    ""};
    const Answers printing = {"16", "5", "16", "5.1", "18", "8", "5000000", "5", "11", "4", "8", "18", ""};
    const Answers unauthorised = {"19", "0", "13", "2", "12000", "", "9", "8", "", "18", "1", "5"};
    return Joined({{"0"},
                   prices,
                   insurance,
                   day::AddEngineer("ΑΛΕΞΙΟΥ", "ΜΑΡΙΑ"),
                   day::AddEngineer("ΒΛΑΧΟΣ", "ΠΕΤΡΟΣ"),
                   day::AddEngineer("ΔΗΜΟΥ", "ΑΝΝΑ"),
                   building,
                   day::GiveParticulars(),
                   {"17", "5", ""},
                   printing,
                   unauthorised});
}

std::vector<std::string> Matching(const std::string& text, const std::string& pattern) {
    std::vector<std::string> found;
    // The iterator refers to the expression without copying it, so it needs a name that outlives
    // the loop. The matches are copied out as strings and outlive both.
    const std::regex expression(pattern);
    for (auto match = std::sregex_iterator(text.begin(), text.end(), expression);
         match != std::sregex_iterator(); ++match) {
        found.push_back(match->str());
    }
    return found;
}

TEST_F(LargeFigures, KeepAllTheirDigitsAndStayApartFromTheText) {
    terminal.type(LargeDrachmaDay());
    // The script runs out while the suite still waits for an answer, so InputEnded is the expected
    // end.
    EXPECT_THROW(RunPrograms(office, Program::Intro), InputEnded);
    const std::string printout = printed();
    std::string screens;
    for (const Frame& frame : terminal.answeredScreens()) screens += RowsOf(frame);

    // Fits the 2E+08 in 1.2E+08; the digit and the sign keep ordinary words from matching.
    EXPECT_THAT(Matching(printout + screens, "\\dE[+-]\\d\\d"), testing::IsEmpty());
    // A line of each sheet that used to show an exponent, or a figure against the text beside it.
    const std::string lines[] = {
        "\n {19}Ολικό σύνολο {7}\\d{8} \n",
        "\nΑμοιβή= [.\\d]+ X \\d{9} /100= \\d{7} \n",
        "\nΟΙ ΚΡΑΤΗΣΕΙΣ ΙΔΙΟΚΤΗΤΟΥ ΕΓΙΝΑΝ ΕΠΙ ΠΡΟΥΠΟΛΟΓ\\.: \\d{9} - 5000000 \n",
        "\n \\d{9} X 10% = \\d{8} \n",
        "\nΠοσό για πληρωμή\\.{9} \\d{7}\\.\\d\\d\n",
        "\n {23}KH= \\d{7}\\.\\d\\d {5}προκαταβολή IKA=",
        "\n-ΕΙΣΦ\\. ΚΗ ΨΗΦ\\. {26}\\d{7}\\.\\d\\d \\.{18}3518\n",
        "\n-Δαπάνης έργου Χ0\\.2%\\(ελάχιστο ποσό  \\d+\\) \\d{6}\\.\\d\\d  Χαρ\\+Δαπ \\d{6}\\.\\d\\d 1229\n",
    };
    for (const std::string& line : lines) {
        EXPECT_THAT(Matching(printout, line), testing::Not(testing::IsEmpty())) << line;
    }
}

}  // namespace
}  // namespace zu
