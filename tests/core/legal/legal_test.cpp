/*
 * Plays LegalMain with scripted answers, where a number picks a row of the list and "0" or an
 * empty answer leaves. The tests follow which answers are refused with a tone, what the rows show,
 * and what the study holds afterwards. Row 7, the volumetric budget, belongs to an early
 * declaration and is not offered with the defaults.
 */
#include "core/legal/legal.h"

#include "tests/support/office_test.h"

namespace zu::legal {
namespace {

using Legal = OfficeTest;

TEST_F(Legal, OffersItsDefaultsAndLeavesWithTheKeptRates) {
    office.settings.write({{Setting::IkaPercent, 60}, {Setting::Lambda, 9}});
    SetBuildingKind(study, BuildingKind::Addition);

    // The first four answers each cost a tone. "7" is refused because its row is not offered yet,
    // and "00" although its value is zero; "0" leaves.
    EXPECT_EQ(play(LegalMain, {"7", "8", "2.5", "00", "0"}), Program::Menu);

    EXPECT_EQ(tones(), 4);
    EXPECT_TRUE(
        shown(" 1  ΧΡΗΣΗ ΤΟΥ ΟΙΚΟΔΟΜΗΜΑΤΟΣ...................ΚΑΤΗΓΟΡΙΑ -Α-\n"
              " 2  ΠΟΙΟΤΗΤΑ ΚΑΤΑΣΚΕΥΗΣ.......................ΣΥΝΗΘΗΣ\n"
              " 3  Ο ΙΔΙΟΚΤΗΤΗΣ ΔΕΝ ΕΧΕΙ ΚΑΝΕΝΑ ΑΛΛΟ ΚΤΙΣΜΑ ΕΚΤΟΣ ΤΟΥ ΑΥΘΑΙΡΕΤΟΥ\n"
              " 4  ΠΟΣΟΣΤΟ ΟΛΟΚΛΗΡΩΣΗΣ ΤΗΣ ΚΑΤΑΣΚΕΥΗΣ....... 100 %\n"
              " 5  ΧΡΟΝΟΣ ΠΟΥ ΚΑΤΑΣΚΕΥΑΣΤΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ....ΛΙΓΟΤΕΡΟ ΑΠΟ 10 ΕΤΗ ΑΠΟ ΣΗΜΕΡΑ\n"
              " 6  ΧΡΟΝΟΣ ΠΟΥ ΔΗΛΩΘΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ..........ΜΕΤΑ ΤΙΣ 5-12-89\n\n"));
    EXPECT_TRUE(shown("\n" + std::string(77, '-') + "\n"));
    EXPECT_EQ(row(14), std::string(24, ' ') + "A = Κύρια κατοικία, βοηθητικά κτίρια έως 60 m2,");
    EXPECT_EQ(row(20), std::string(24, ' ') + "Γ = Ξενοδοχεία, bangalows, camping");
    EXPECT_EQ(study.ikaPercent, 60);
    // The settings hold 9, so the way out does not simply copy all of them into the study.
    EXPECT_EQ(study.lambda, 0);
    EXPECT_EQ(study.buildingKindFactor, 1);
}

TEST_F(Legal, CyclesItsChoicesAndTakesOnlyAPossibleCompletion) {
    // Row 4 asks again after a refusal: 100 passes, then 100.5 and 1 are refused with a tone each,
    // and 1.5 is taken. The empty answer to the next "4" keeps 1.5, and the last one leaves. The
    // first "6" makes row 7 available for 100.01, and the two later ones bring back the
    // declaration time that hides it.
    play(LegalMain, {"1", "2", "2",   "3", "3",     "5", "6",   "7", "100.01", "6",
                     "6", "4", "100", "4", "100.5", "1", "1.5", "4", "",       ""});

    EXPECT_EQ(tones(), 2);
    EXPECT_TRUE(shown("εργασιών % =1\n"));  // nothing is left of the refused answer
    EXPECT_EQ(study.legalUseCategory, LegalUseCategory::B);
    EXPECT_EQ(study.legalQuality, LegalQuality::Plain);
    EXPECT_EQ(study.legalOtherBuildings, LegalOtherBuildings::Several);
    EXPECT_EQ(study.legalCompletion, 1.5);
    EXPECT_EQ(study.legalConstructionAge, LegalConstructionAge::UnderTenYears);
    EXPECT_EQ(study.legalVolumetricBudget, Single(100.01));  // kept while it is not shown
}

TEST_F(Legal, AnEarlyDeclarationNeedsItsBudgetAndPaysNoIka) {
    office.settings.write({{Setting::IkaPercent, 60}, {Setting::GiftStampPercent, 19}});

    // While the budget is missing, empty answers do not lead out. Nor does 100 remain as the
    // budget, whereas the test above enters 100.01 and keeps it.
    EXPECT_EQ(play(LegalMain, {"6", "", "", "", "100", "12000000", ""}), Program::Menu);

    EXPECT_EQ(tones(), 3);
    EXPECT_TRUE(shown(" που ίσχυαν τότε.\n---"));
    EXPECT_EQ(row(9), " 7  ΟΓΚΟΜΕΤΡΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ............... 12000000 δρχ");
    EXPECT_EQ(study.ikaPercent + study.giftStampPercent, 0);
}

TEST_F(Legal, ShowsALargeVolumetricBudgetInItsFieldOneBlankBeforeItsUnit) {
    study.legalDeclarationTime = LegalDeclarationTime::BeforeDecember1989;
    // Singles of this size are 8 apart, and 123456792 is a multiple of 8, so the budget is stored
    // exactly and the row shows all its digits.
    const struct {
        Single budget;
        std::string shown;
    } cases[] = {
        {9999999, " 9999999  δρχ"},  // the plain number form, with the blank after it
        {10000000, " 10000000 δρχ"},
        {123456792, " 123456792 δρχ"},
    };
    for (const auto& [budget, shown] : cases) {
        study.legalVolumetricBudget = budget;
        EXPECT_EQ(play(LegalMain, {""}), Program::Menu);
        EXPECT_EQ(row(9), " 7  ΟΓΚΟΜΕΤΡΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ..............." + shown);
    }
}

}  // namespace
}  // namespace zu::legal
