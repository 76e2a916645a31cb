#include <gmock/gmock.h>

#include "suite/suite.h"
#include "tests/support/office_day.h"
#include "tests/support/office_test.h"

// Each value that the office has kept must reach the screen where the user sees it, and not stop at the
// file: a value that the start leaves out of the study shows there as 0. The front end's own records have
// their cases beside its windows.

namespace zu {
namespace {

using testing::HasSubstr;

using KeptSettings = OfficeTest;

/// From the start screen to the screen of the minimum construction cost, for a dwelling of 120 m².
Answers ToTheCostOptions() {
    return {"0", "13", "2", "120", "", "11.1"};
}

TEST_F(KeptSettings, EachShowsOnItsScreenOfANewStudy) {
    // Every value differs from the others, so that one taken for another shows too.
    std::vector<SettingValue> kept = {
        {Setting::MeanDayWage, 51.5},      {Setting::Class8DayWage, 41.25},
        {Setting::IkaPercent, 16.75},      {Setting::GiftStampPercent, 1.125},
        {Setting::AdvancePercent, 21},     {Setting::WholeStampAdvance, 1},
        {Setting::RegionalPrice, 97},      {Setting::RegionalPriceDivisor, 4},
        {Setting::MeanZonePrice, 333},     {Setting::Lambda, 0.25},
        {Setting::ColourScreen, 1},        {Setting::StartingPrice, 118},
        {Setting::MinimumStampDuty, 2.75},
    };
    for (int category = 1; category <= 8; ++category) {
        kept.push_back({static_cast<Setting>(NumberOf(Setting::FirstStartingCost) + category - 1),
                        Single(400 + category)});
    }
    office.settings.write(kept);
    SubworkShares estimates;
    estimates[1] = 123;
    estimates[20] = 456;
    office.settings.writeSubworkEstimates(AnalysisGroup::Dwellings, estimates);

    const Answers menu = {"0"};
    const Answers insuranceRates = {"0", "17", "1", "6", "6"};
    const Answers costOptions = Joined({ToTheCostOptions(), {"3", "700"}});
    const Answers startingCosts = Joined({ToTheCostOptions(), {"6"}});
    const Answers subworks = Joined({ToTheCostOptions(), {""}});
    const struct {
        const char* setting;
        Answers answers;
        std::string shown;
    } cases[] = {
        {"mean day-wage", insuranceRates, " 1  Μέσο ημερομίσθιο εργατοτεχνίτου...ΕΥΡΩ= 51.5\n"},
        {"day-wage of the 8th class", insuranceRates, " 2  Τεκμαρτό ημερομίσθιο 8ης κλάσσης..ΕΥΡΩ= 41.25\n"},
        {"IKA percent", insuranceRates, " 3  Ποσοστό εισφοράς ΙΚΑ.................%= 16.75\n"},
        {"gift-stamp percent", insuranceRates, " 4  Ποσοστό εισφοράς δωροσήμου...........%= 1.125\n"},
        {"advance percent", insuranceRates, " 5  Ποσοστό προκαταβολής.................%= 21\n"},
        {"whole stamps", insuranceRates, "% των ενσήμων (για την προκαταβολή) : NAI\n"},
        {"TA", menu, " TA= 97\n"},
        {"divisor C", {"0", "13"}, " ΤΙΜΗ ΑΦΕΤ.= 97 / 4 "},
        {"mean zone price", costOptions, " 4  Η ΜΕΣΗ ΤΙΜΗ ΖΩΝΗΣ ΤΗΣ ΠΕΡΙΦΕΡΕΙΑΣ ΕΙΝΑΙ μTZ = 333\n"},
        {"λ", menu, "  λ= .25\n"},
        {"starting cost of category 1", startingCosts,
         "1 ΚΑΤΟΙΚΕΣ (ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΩΝ)................ 401\n"},
        {"starting cost of category 8", startingCosts,
         "8 ΜΟΥΣΕΙΑ ΚΑΙ ΛΟΙΠΑ ΚΤΙΡΙΑ (ΠΛΗΝ ΤΩΝ ΑΝΩΤΕΡΩ).. 408\n"},
        {"colour", {}, " ΟΘΟΝΗ ΕΓΧΡΩΜΗ VGA....NAI\n"},
        {"estimate of the first sub-work", subworks, "1  Eκσκαφές             ---     123 "},
        {"estimate of the last sub-work", subworks, "20 ΛΟΙΠΕΣ ΕΡΓΑΣΙΕΣ      ---     456\n"},
        {"ETA", menu, "ETA= 118\n"},
        {"minimum stamp duty", {"0", "17", "1"}, "επί του προϋπολογισμού = 2.75 ΕΥΡΩ\n"},
    };
    for (const auto& [setting, answers, shown] : cases) {
        SCOPED_TRACE(setting);
        const auto suite = [](Office& at) {
            RunPrograms(at, Program::Intro);
            return Program::None;
        };
        EXPECT_FALSE(play(suite, answers)) << "The suite has left";
        EXPECT_THAT(screen(), HasSubstr(shown));
    }
}

}  // namespace
}  // namespace zu
