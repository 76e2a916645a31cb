/*
 * Plays scripted entries through CostMain, the program that costs a building, and checks its
 * screens, tones, printouts and saved settings. Tests fill the study, mostly through Building, and
 * often call keepSettings so that the program finds costs and estimates already stored. The study
 * and the office's settings both outlast a call of play, so a later run in a test builds on the
 * earlier ones unless the study is replaced. A run that finishes returns Program::Menu, while a
 * script that stops at an open question gives nullopt.
 */
#include "dues/cost/cost.h"

#include "buildings.h"
#include "core/lib/files/engineer_archive.h"
#include "dues/cost/subworks.h"

namespace zu::cost {
namespace {

using testing::HasSubstr;
using testing::Not;

class Cost : public OfficeTest {
protected:
    /// An office that has kept its starting costs, and estimates without heating or lift for every group.
    void keepSettings() {
        // The costs go to consecutive settings in the order of sampleCosts, so the enumerators
        // from FirstStartingCost on must stay adjacent and in that order.
        int record = NumberOf(Setting::FirstStartingCost);
        for (const Single cost : sampleCosts) {
            SaveIkaValue(office.settings, static_cast<Setting>(record++), cost);
        }
        for (const auto group : enumeratorsBetween<AnalysisGroup::Dwellings, AnalysisGroup::OtherBuildings>) {
            SubworkShares estimates = IndicativeShares(group);
            estimates[1] = 33;
            // Shares are in thousandths, and item 20 takes up what the other items leave of 1000.
            estimates[20] = static_cast<std::int16_t>(1000 - SumOfShares(estimates));
            office.settings.writeSubworkEstimates(group, estimates);
        }
    }

    // The other engineer is added first so that the designer is not the supervisor, and a form
    // that took the wrong one of the two would show another name.
    void assignDesigner() {
        EngineerArchive engineers(office.folder);
        engineers.add({.surname = u"ΑΛΛΟΣ"});
        const EngineerNumber designer =
            engineers.add({.surname = u"ΝΙΚΟΛΑΟΥ", .firstName = u"ΕΛΕΝΗ", .officeAddress = u"ΕΡΜΟΥ 5"});
        study[StudyKind::Architectural].engineerAssignment = {.designer = designer,
                                                              .supervisor = firstEngineer};
    }

    // The caller sets the study beforehand. Entry 5.1 brings the copies down to one and 5 prints;
    // without 5.1 a run prints three copies, which would not match the expected file.
    void expectOneCopy(const std::string& expectedFile) {
        keepSettings();
        EXPECT_EQ(play(CostMain, {"", "", "5.1", "5"}), Program::Menu);
        ExpectPrintout(printed(), "dues/cost/" + expectedFile);
    }
};

TEST_F(Cost, PrintsFourFormsForAMixedBuilding) {
    // Building gives out the special rows in list order, so the commercial centre, the warehouse
    // and the hotel take the first three. Reordering them changes the study, and with it possibly
    // the expected printout.
    study = Building({{flats, 600},
                      {SpaceKind::CommonSpaces, 40},
                      {offices, 150},
                      {auxiliary, 120.5},
                      {commercialCentre, 200},
                      {warehouse, 80},
                      {hotel, 300}});
    study.zonePrice = 800;
    study.meanZonePrice = 600;
    study.ownerName = u"ΓΕΩΡΓΙΟΥ ΑΝΝΑ";
    study.ownerStreet = u"ΠΑΤΗΣΙΩΝ 10";
    study.ownerDistrict = u"ΚΥΨΕΛΗ  ";
    study.ownerMunicipality = u"ΑΘΗΝΑ";
    study.ownerTaxNumber = u"012345678";
    study.projectTitle = u"ΝΕΑ ΟΙΚΟΔΟΜΗ";
    study.projectAddress = u"ΑΙΓΑΙΟΥ 3";
    study.projectDistrict = u"ΚΕΝΤΡΟ";
    study.projectMunicipality = u"ΒΟΛΟΣ";
    study.applicationDate = u"1-9-2004";
    assignDesigner();
    keepSettings();

    EXPECT_EQ(play(CostMain, {"1", "1", "", "1", "", "5.1", "5"}), Program::Menu);

    ExpectPrintout(printed(), "dues/cost/mixed_building.txt");
}

TEST_F(Cost, PrintsASingleDwelling) {
    study = Building({{SpaceKind::DwellingsOver300, 400}, {auxiliary, 143}});
    study.singleDwelling = true;
    study.commonSpaceFaces = 4;
    expectOneCopy("single_dwelling.txt");
}

TEST_F(Cost, PrintsASmallSteelWarehouse) {
    study = Building({{warehouse, 40}, {auxiliary, 10}});
    study.metalConstruction = true;
    expectOneCopy("small_warehouse.txt");
}

TEST_F(Cost, PrintsALargeSchool) {
    study = Building({{school, 3000}, {auxiliary, 100}});
    expectOneCopy("large_school.txt");
}

TEST_F(Cost, ANewOfficeEntersItsValuesAndKeepsThem) {
    study = Building({{bakery, 100}});

    // The entries lie on both sides of the limits for a starting cost: 2.99 and 3000.5 are just
    // outside, 3 and 3000 just inside. The script stops at the question whether to keep the
    // values, so nothing may have been written yet.
    play(CostMain, {"6", "4", "2.99", "4", "3000.5", "9", "1", "3", "8", "3000", "4", "250.5", ""});
    EXPECT_EQ(tones(), 3 + 2);
    EXPECT_EQ(row(12), "4 GARAGE-ΒΙΟΜΗΧΑΝΙΕΣ-ΒΙΟΤΕΧΝΙΕΣ................ 250.5");
    EXPECT_EQ(row(18), " ΠΡΟΣΟΧΗ");
    EXPECT_EQ(row(23), " Θέλετε να φυλάξετε τις τιμές αυτές μόνιμα; 1/0:");
    EXPECT_EQ(scratch.read("IKA"), "");

    // This time the question is answered with 1, for the costs and again for the estimates. A
    // share of 1001 would exceed the whole, whereas 999 for item 2 and 1 for item 20 make exactly
    // 1000.
    play(CostMain, {"6", "4", "250", "", "1", "", "", "", "2", "1001", "2", "999", "20", "1", "", "1"});
    EXPECT_TRUE(shown("το άθροισμα των ποσοστών είναι : 0\n"));
    EXPECT_TRUE(shown("\n2  Φέρων οργανισμός     650     999     12 Πόμολα κλειδαριες    ---       0\n"));
    const Bytes settings = scratch.read("IKA");
    ASSERT_EQ(settings.size(), 4u * 80);
    // Each record has four bytes. These are the little-endian single 0x437A0000, which is 250, the
    // cost entered for item 4. The explicit length is needed because the literal contains zero
    // bytes.
    EXPECT_EQ(settings.substr(4 * 13, 4), Bytes("\0\0\x7a\x43", 4));
    // Shares are 16-bit integers padded with two spaces. Item 1 is 0, and item 2 is 0x03E7, or
    // 999; item n lies in record 59 + n, counted from 0, so item 20 fills the last one, 79.
    EXPECT_EQ(settings.substr(4 * 60, 8), Bytes("\0\0  \xe7\x03  ", 8));
    EXPECT_EQ(settings.substr(4 * 79), Bytes("\x01\0  ", 4));

    study = Building({{bakery, 100}});
    EXPECT_EQ(play(CostMain, {"6", "4", "250", "", "", "2", "999", "", "5"}), Program::Menu);
    EXPECT_THAT(printed(), HasSubstr("ΜΕ ΣΚΕΛΕΤΟ ΩΠΛΙΣΜΕΝΟΥ ΣΚΥΡΟΔΕΜΑΤΟΣ"));
    // An area of 100 at 250 costs 25000, and 999 thousandths of that is 24975, which the form
    // shows as 24980.
    EXPECT_THAT(printed(), HasSubstr(" 650      999          24980\n"));
}

TEST_F(Cost, UnkeptCostsLastForTheRunAndUnkeptEstimatesForTheGroup) {
    study = Building({{flats, 100}});
    keepSettings();
    const Bytes kept = scratch.read("IKA");

    // The cost of 500 is used but refused for keeping with 0, so 100 of flats cost 50000 and not
    // the 30000 of the stored 300. Moving the 33 from item 1 to item 18 leaves the sum of the
    // shares at 1000.
    play(CostMain, {"6", "1", "500", "", "0", "", "1", "0", "18", "33", "", "0", "5"});
    EXPECT_THAT(printed(), HasSubstr("ΟΙΚΟΔΟΜΗΣ          50000\n"));
    EXPECT_EQ(scratch.read("IKA"), kept);

    // A new run reads the stored 300 again, but the changed estimates are still in the study.
    play(CostMain, {"6", "", ""});
    EXPECT_TRUE(shown("(ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΩΝ)................ 300\n"));
    EXPECT_EQ(study.subworkTable.estimates[18], 33);

    // With 101 against the 100 of the flats, the shops become the larger use and the building
    // changes its group. The stored estimates of the new group then replace the changed ones.
    study[shops].useArea = 101;
    play(CostMain, {""});
    EXPECT_EQ(study.subworkTable.estimates[18], 0);
    EXPECT_EQ(study.subworkTable.indicative[2], 200);
}

TEST_F(Cost, LeavesABuildingThatItCannotCost) {
    EXPECT_EQ(play(CostMain, {"1"}), Program::Menu);
    EXPECT_EQ(row(8), "   εμβαδομετρικά το κτίριο.  1");

    study = Building({{auxiliary, 50}});
    EXPECT_EQ(play(CostMain, {"", ""}), Program::Menu);
    EXPECT_EQ(row(1), " Εχετε δώσει βοηθητικούς χώρους χωρίς τον αντίστοιχο κύριο χώρο");

    // The flats alone could be costed, but the demolition beside them keeps entry 5 from printing
    // anything.
    study = Building({{flats, 100}, {demolition, 50}});
    keepSettings();
    EXPECT_EQ(play(CostMain, {"", "", "5", ""}), Program::Menu);
    EXPECT_EQ(tones(), 1);
    EXPECT_THAT(screen(), HasSubstr("Κατεδαφίσεις"));
    EXPECT_EQ(printed(), "");
}

TEST_F(Cost, OnlyOneKindOfDwellingCanBeASingleDwelling) {
    study = Building({{flats, 100}, {SpaceKind::CommonSpaces, 10}});
    EXPECT_EQ(play(CostMain, {"2", "1", "1", "1", "1", "5"}), Program::Menu);
    EXPECT_TRUE(study.singleDwelling);
    EXPECT_EQ(study.commonSpaceFaces, 1);

    // A second kind of dwelling withdraws the answer already given, so the flag must be cleared
    // and not merely left unasked. The common spaces above did not count as such a kind.
    study[SpaceKind::DwellingsTo40].useArea = 30;
    play(CostMain, {"2", ""});
    EXPECT_TRUE(shown(" περισσότερες από ένα είδος κατοικίες"));
    EXPECT_FALSE(study.singleDwelling);

    study[offices].useArea = 30;
    play(CostMain, {"2", ""});
    EXPECT_TRUE(shown(" κύριο χώρο με χρήση όχι κατοικίας."));
}

TEST_F(Cost, TheZoneIsAskedWhereverItAffectsTheCost) {
    for (const Space& space : {Space{offices, 100}, Space{commercialCentre, 100}}) {
        study = Building({space});
        // Item 4 is refused until item 3 has a price, and 49 is refused where 50 is accepted: two
        // tones. The next run opens item 3 again and finds the earlier 50 gone.
        play(CostMain, {"4", "3", "49", "3", "50"});
        EXPECT_EQ(tones(), 2);
        EXPECT_EQ(study.luxuryZonePrice, 50);
        EXPECT_EQ(row(11), " 4  Η ΜΕΣΗ ΤΙΜΗ ΖΩΝΗΣ ΤΗΣ ΠΕΡΙΦΕΡΕΙΑΣ ΕΙΝΑΙ μTZ = 0");
        play(CostMain, {"3"});
        EXPECT_EQ(study.luxuryZonePrice, 0);
    }

    // A hotel has no zone items even though the study has a zone price, so all four entries are
    // refused, one tone each.
    study = Building({{hotel, 100}});
    study.zonePrice = 700;
    play(CostMain, {"3", "4", "7", "1.5"});
    EXPECT_EQ(tones(), 4);
    EXPECT_THAT(screen(), Not(HasSubstr("ΖΩΝΗΣ")));
}

TEST_F(Cost, TheZonePriceOfTheStudyStaysAndTheMeanCanBeKept) {
    study = Building({{flats, 100}});
    study.zonePrice = 700;

    // The mean of 546 is answered once with 0 and once not at all, so it reaches the study but not
    // the settings. Only the 657 below, answered with 1, is stored.
    play(CostMain, {"3", "", "4", "49", "4", "546", "0", "4", "546"});
    EXPECT_TRUE(shown(" Εχετε ήδη δώσει τιμή ζώνης ΤΖ = 700\n"));
    EXPECT_EQ(study.luxuryZonePrice, 700);
    EXPECT_EQ(study.meanZonePrice, 546);
    EXPECT_EQ(office.settings.read()[Setting::MeanZonePrice], 0);

    play(CostMain, {"4", "657", "1"});
    EXPECT_EQ(office.settings.read()[Setting::MeanZonePrice], 657);
}

TEST_F(Cost, SeveralUsesMustAgreeOnTheAuxiliarySpaces) {
    // The question names the first main use that has an area, with ordinary spaces ahead of
    // special buildings. Hence the offices win over a hotel listed before them, and the industry
    // wins over a hotel whose first row has area 0.
    const std::pair<std::vector<Space>, std::string> cases[] = {
        {{{flats, 1}, {shops, 1}}, "στις κατοικίες."},
        {{{hotel, 1}, {offices, 1}}, "στα καταστήματα (ή γραφεία)."},
        {{{hotel, 0}, {industry, 1}, {hotel, 1}}, "στις Βιομηχανίες - Βιοτεχνίες..."},
        {{{school, 1}, {industry, 1}}, "στα Εκπαιδευτήρια.............."},
    };
    for (const auto& [spaces, use] : cases) {
        study = Building(spaces);
        study[auxiliary].useArea = 20;
        EXPECT_EQ(play(CostMain, {"", "x", "2"}), Program::Menu);
        EXPECT_EQ(row(9), " οτι ΟΛΟΙ οι βοηθητικοί χώροι ανήκουν " + use);
        EXPECT_EQ(tones(), 4);
    }
}

TEST_F(Cost, WarnsOfInstallationsWithoutAShare) {
    study = Building({{flats, 100}});
    // The fee for air conditioning is what calls for a share of heating, and the fee for the lift
    // a share of its own. The kept estimates have neither.
    study[StudyKind::AirConditioning].studyFee = 100;
    study[StudyKind::Lift].studyFee = 100;
    keepSettings();

    play(CostMain, {"", ""});
    EXPECT_THAT(row(2), HasSubstr("μελέτη θέρμανσης"));
    EXPECT_THAT(row(4), HasSubstr("μελέτη ανελκυστήρα"));

    // The warning comes again at every change of the copies, and leads back to the estimates.
    play(CostMain, {"", "", "0", "5.1", "", "1", "3", "18", "10", "19", "20", "", "0"});
    // The estimates were corrected on the way here: item 1 fell from 33 to 3 while items 18 and 19
    // took 10 and 20, so the sum is still 1000.
    EXPECT_EQ(row(15), " 5.1  ΑΡΙΘΜΟΣ ΑΝΤΙΓΡΑΦΩΝ = 1");
}

TEST_F(Cost, ThePrintMenuEditsTheParticulars) {
    study = Building({{flats, 100}});
    study.projectTitle = u"OLD";
    assignDesigner();
    keepSettings();
    const std::string tooLong(49, 'x');

    // The texts of 49 and 25 characters are one over the limits of 48 and 24. Item 2 is opened
    // again to add the town, and STREET must survive that. The X typed as engineer gives way to
    // the assigned designer when item 4 is opened once more.
    play(CostMain, {"",  "",  "", "1",    "0", "2",     tooLong, "",  "2",     "STREET", std::string(25, 'x'),
                    "",  "2", "", "TOWN", "3", tooLong, "",      "3", "OWNER", "HOME",   "4",
                    "X", "4", ""});
    EXPECT_EQ(tones(), 4);
    EXPECT_THAT(screen(), HasSubstr(" 1 ΤΙΤΛΟΣ ΕΡΓΟΥ...................\n"
                                    " 2 ΔΙΕΥΘΥΝΣΗ ΕΡΓΟΥ................STREET\n"
                                    "   ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ..............TOWN\n"
                                    " 3 ΙΔΙΟΚΤΗΤΗΣ.....................OWNER\n"
                                    "   ΔΙΕΥΘΥΝΣΗ ΚΑΤΟΙΚΙΑΣ ΙΔΙΟΚΤΗΤΗ: HOME\n"
                                    " 4 ΜΗΧΑΝΙΚΟΣ......................ΝΙΚΟΛΑΟΥ ΕΛΕΝΗ\n"));

    EXPECT_EQ(play(CostMain, {"", "", "6"}), Program::Menu);
    EXPECT_FALSE(scratch.has("LPT1"));

    play(CostMain, {"", "", "4", "ΠΡΟΧΕΙΡΟΣ", "5"});
    // An engineer typed by hand gets a blank address of 40 spaces, not that of the assigned
    // designer.
    EXPECT_THAT(printed(), HasSubstr("ΜΗΧΑΝΙΚΟΣ  : ΠΡΟΧΕΙΡΟΣ\nΔΙΕΥΘΥΝΣΗ  : " + std::string(40, ' ') + "\n"));

    // A text too long for the first question of an item is refused on the row above that of the second.
    EXPECT_EQ(play(CostMain, {"", "", "1", tooLong}), std::nullopt);
    EXPECT_EQ(row(22), " Μη δίνετε περισσότερα από 48 στοιχεία");
    EXPECT_EQ(play(CostMain, {"", "", "2", "", std::string(25, 'x')}), std::nullopt);
    EXPECT_EQ(row(23), " Μη δίνετε περισσότερα από 24 στοιχεία");
}

TEST_F(Cost, EachCopyIsWholeAndOnlyTheFormsWaitForPaper) {
    study = Building({{flats, 100}, {hotel, 100}});
    study.runMode = RunMode::Desk;
    keepSettings();
    play(CostMain, {"", "", "5.1", "5"});
    EXPECT_TRUE(shown(" θα φυλαχθούν προσωρινά στον σκληρό δίσκο."));
    const std::string copy = printed("KM4");

    study.runMode = RunMode::Plain;
    study.pausePerPage = true;
    EXPECT_EQ(play(CostMain, {"", "", "5", "", "", "", "", "", ""}), Program::Menu);
    EXPECT_TRUE(shown("\n Αλλάξτε σελίδα στο PRINTER"));
    // In desk mode the single copy went to KM4. The plain run prints three, and comparing them
    // with that copy shows that none lacks a form or mixes its pages with the next.
    EXPECT_EQ(printed(), copy + copy + copy);
}

}  // namespace
}  // namespace zu::cost
