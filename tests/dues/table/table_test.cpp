/*
 * Prints the tables of day wages from a study filled by hand and compares whole pages, then checks
 * on its own how PhaseTotals shares the day wages among six phases. Printing ends the printout:
 * the channel is closed, the copies are counted down to 0 and the menu follows.
 */
#include "dues/table/table.h"

#include <array>

#include "dues/table/phase_split.h"
#include "tests/support/office_test.h"

namespace zu::table {
namespace {

using enum IkaCategory;

class Tables : public OfficeTest {
protected:
    // One copy unless a test asks for more; the count is used up by printing, so a second print in
    // the same test has to set it again.
    Tables() { study.ikaTableCopies = 1; }

    std::optional<Program> print(const Answers& answers = {}) {
        BeginPrintout(office, Printout::TaxesSheet);
        return play(TableMain, answers);
    }
};

TEST_F(Tables, PrintsTheRatesAndThePhases) {
    study.prefecture = u"ΑΧΑΙΑΣ";
    study.planningOffice = u"ΠΑΤΡΩΝ";
    study.projectTitle = u"ΠΟΛΥΚΑΤΟΙΚΙΑ";
    study.projectAddress = u"ΚΟΡΙΝΘΟΥ 12";
    study.projectMunicipality = u"ΠΑΤΡΕΩΝ";
    study.ownerName = u"Ν. ΠΕΤΡΟΥ";
    study.applicationDate = u"3-9-2004";
    // Each entry holds seven areas in m² and then the day wages of the category.
    study.dayWageTable[Dwellings] = {{{100, 50, 0, 0, 0, 60.5, 660}}, 1000};
    study.dayWageTable[OfficesAndShops] = {{{0, 0, 0, 0, 0, 0, 7}}, 7};
    study.dayWageTable[CarParks] = {{{0, 0, 0, 0, 0, 0, 196}}, 100};
    study.dayWageTable[FarmBuildings] = {{{0, 0, 0, 9, 0, 0, 322}}, 100};  // it has no rate for the 9 m²
    study.dayWageTable[RoofReplacement] = {{{0, 0, 0, 0, 0, 0, 100}}, 27};
    // The sum of the five categories above, 1000 + 7 + 100 + 100 + 27. The test sets both, so they
    // must be kept in step.
    study.workDayWages = 1234;
    study.additionalDayWages = 20;
    study.dayWagesDeducted = 7;
    study.subtractFifth = true;
    study.meanDayWage = 41.25;

    EXPECT_EQ(print(), Program::Menu);

    EXPECT_FALSE(office.printChannel.isOpen());
    ExpectPrintout(printed(), "dues/table/table_1.txt");
}

TEST_F(Tables, PrintsOnePageForAFrameByHousedTrades) {
    study.housedTradesStructure = true;
    study.planningOffice = u"ΑΛΕΞΑΝΔΡΟΥΠΟΛΗΣ";
    study.dayWageTable[HotelsAndHospitals] = {{{0, 0, 0, 0, 0, 0, 500000}}, 305000};
    study.workDayWages = 305000;
    study.meanDayWage = 40;

    print();

    ExpectPrintout(printed(), "dues/table/table_2.txt");
}

TEST_F(Tables, PrintsEveryCopyAlikeAndPausesAfterEachPage) {
    study.dayWageTable[Dwellings].dayWages = 7;
    print();
    const std::string copy = printed();
    EXPECT_THAT(copy, testing::HasSubstr("       2       1       2       1       1       0\n"));

    study.ikaTableCopies = 2;
    study.pausePerPage = true;
    study.runMode = RunMode::Desk;
    // Four times Enter: two copies of two pages, with a pause after each page.
    EXPECT_EQ(print({"", "", "", ""}), Program::Menu);
    EXPECT_EQ(printed("KM2"), copy + copy);
    EXPECT_EQ(study.ikaTableCopies, 0);
}

// Shares are rounded in each category and the last phase takes the rest. Of 7 in dwellings the
// first five get 2, 1, 2, 1 and 1, leaving 0. Of 5 they would get 2, 1, 1, 1 and 1, one too many,
// so the largest gives it back: 1, 1, 1, 1, 1, 0. With the 7, 1, 1, 1, 0, 0 of the industries that
// makes the last case.
TEST(PhaseTotals, LeaveTheLastPhaseOfEachCategoryNoLessThanNothing) {
    const struct {
        const char* name;
        Single dwellings, industries;
        std::array<Single, 6> totals;
    } cases[] = {
        {"as the shares go", 1000, 0, {300, 150, 220, 160, 110, 60}},
        {"the last takes the rest", 7, 0, {2, 1, 2, 1, 1, 0}},
        {"the frame gives up what the others are rounded up", 0, 10, {7, 1, 1, 1, 0, 0}},
        {"each category for itself", 5, 10, {8, 2, 2, 2, 1, 0}},
    };
    for (const auto& [name, dwellings, industries, totals] : cases) {
        StudyBlock study = FreshStudy();
        study.dayWageTable[Dwellings].dayWages = dwellings;
        study.dayWageTable[Industries].dayWages = industries;
        EXPECT_EQ(PhaseTotals(study).rows, totals) << name;
    }
}

}  // namespace
}  // namespace zu::table
