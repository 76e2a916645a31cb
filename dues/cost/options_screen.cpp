/*
 * Lets the user check and change what the cost depends on besides the areas, until ENTER accepts
 * it or 5 leaves. Each round redraws the screen from the study block, reads one answer, turns it
 * into an option and applies that to the study block, so a change shows up on the next drawing.
 * Zone items are drawn and accepted under the same conditions, which have to be kept in step. A
 * building without any measured area is turned away before the loop starts.
 */
#include "dues/cost/options_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "dues/cost/starting_cost_screen.h"
#include "dues/cost/zone_screens.h"

namespace zu::cost {
namespace {

// The values are the numbers typed on the screen. StartingCost has to stay last, because OptionOf
// passes it to ItemOf as the highest item.
enum class Option { Faces = 1, SingleDwelling, NearbyZone, MeanZonePrice, Leave, StartingCost };

// Indexed by the number of faces, which has to lie between 1 and 4. The size of the table also
// sets where the count wraps round.
constexpr NumberedTable<TextView, 4> facesLines = {{
    u" 1  ΤΟ ΚΤΙΡΙΟ ΕΧΕΙ ΜΙΑ ΜΟΝΟΝ ΟΨΗ ΣΕ ΚΟΙΝΟΧΡΗΣΤΟ ΧΩΡΟ",
    u" 1  ΤΟ ΚΤΙΡΙΟ ΕΧΕΙ ΔΥΟ ΟΨΕΙΣ ΣΕ ΚΟΙΝΟΧΡΗΣΤΟ ΧΩΡΟ",
    u" 1  ΤΟ ΚΤΙΡΙΟ ΕΧΕΙ ΤΡΕΙΣ ΟΨΕΙΣ ΣΕ ΚΟΙΝΟΧΡΗΣΤΟ ΧΩΡΟ",
    u" 1  ΤΟ ΚΤΙΡΙΟ ΕΧΕΙ ΤΕΣΣΕΡΙΣ ΟΨΕΙΣ ΣΕ ΚΟΙΝΟΧΡΗΣΤΟ ΧΩΡΟ",
}};

void DrawTitle(Screen& screen) {
    screen.clear();
    screen.lines({
        u"       ΠΡΟΓΡΑΜΜΑ ΚΑΘΟΡΙΣΜΟΥ ΚΟΣΤΟΥΣ ΟΙΚΟΔΟΜΩΝ ΚΑΙ ΕΣΟΔΩΝ ΥΠΕΡΓΟΛΑΒΩΝ",
        u"              Σύμφωνα με την από 5-12-94 διυπουργική απόφαση",
        DashLine(Program::Cost),
        u"",
    });
}

void RefuseBuildingWithoutAreas(Console& console) {
    DrawTitle(console);
    console.line(DashLine(Program::Cost));
    console.tone();
    console.line(u"   ΠΡΟΣΟΧΗ");
    console.line(u"   Για να προχωρήσετε στην διαδικασία αυτή, πρέπει να έχετε περιγράψει");
    console.waitForEnter(u"   εμβαδομετρικά το κτίριο.  ");
}

// A price of 0 stands for no zone. Item 4 appears only with a luxury zone price, so this draws one
// to three lines, or two empty ones when no use of the building depends on a zone.
void DrawZoneItems(Screen& screen, const StudyBlock& study) {
    if (!HasZoneUses(study)) return screen.emptyLines(2);
    if (study.zonePrice != 0) {
        screen.line(u" 3  ΤΟ ΚΤΙΡΙΟ ΕΥΡΙΣΚΕΤΑΙ ΕΝΤΟΣ ΖΩΝΗΣ ΑΝΤΙΚΕΙΜΕΝΙΚΩΝ ΑΞΙΩΝ ΜΕ ΤΙΜΗ TZ =",
                    study.zonePrice);
    } else {
        screen.line(u" 3  ΤΟ ΚΤΙΡΙΟ ΕΥΡΙΣΚΕΤΑΙ ΕΚΤΟΣ ΤΟΥ ΣΥΣΤΗΜΑΤΟΣ ΑΝΤΙΚΕΙΜΕΝΙΚΩΝ ΑΞΙΩΝ ΑΚΙΝΗΤΩΝ");
        if (study.luxuryZonePrice != 0) {
            screen.line(u"   ΑΛΛΑ ΑΠΕΧΕΙ ΛΙΓΟΤΕΡΟ ΑΠΟ 3000 m ΑΠΟ ΖΩΝΗ ΑΝΤΙΚ. ΑΞΙΩΝ ΜΕ ΤΙΜΗ :",
                        study.luxuryZonePrice);
        } else {
            screen.line(u"   ΚΑΙ ΑΠΕΧΕΙ ΠΕΡΙΣΣΟΤΕΡΟ ΑΠΟ 3000 m ΑΠΟ ΤΗΝ ΠΛΗΣΙΕΣΤΕΡΗ ΖΩΝΗ ΑΝΤΙΚ. ΑΞΙΩΝ");
        }
    }
    if (study.luxuryZonePrice != 0) {
        screen.line(u" 4  Η ΜΕΣΗ ΤΙΜΗ ΖΩΝΗΣ ΤΗΣ ΠΕΡΙΦΕΡΕΙΑΣ ΕΙΝΑΙ μTZ =", study.meanZonePrice);
    }
}

Text AskOption(Console& console, const StudyBlock& study) {
    DrawTitle(console);
    console.line(u" ΠΑΡΑΚΑΛΩ ΝΑ ΕΛΕΓΞΕΤΕ ΠΡΟΣΕΚΤΙΚΑ ΤΑ ΠΑΡΑΚΑΤΩ ΣΤΟΙΧΕΙΑ");
    console.line();
    // The lookup relies on a count of faces from 1 to 4, which the step in CostOptionsScreen
    // keeps.
    console.line(facesLines[study.commonSpaceFaces]);
    console.line(study.singleDwelling ? u" 2  ΤΟ ΚΤΙΡΙΟ ΕΙΝΑΙ ΜΟΝΟΚΑΤΟΙΚΙΑ"
                                      : u" 2  ΤΟ ΚΤΙΡΙΟ ΔΕΝ ΕΙΝΑΙ ΜΟΝΟΚΑΤΟΙΚΙΑ");
    DrawZoneItems(console, study);
    console.lines({
        u"",
        u" 5 = ΕΠΙΣΤΡΟΦΗ ΣΤΟ ΚΕΝΤΡΙΚΟ MENU (για έλεγχο ή και τυχόν διορθώσεις)",
        u"",
        u" 6 = Κόστος εκκίνησης (ΚΕ) ανά κατηγορία οικοδομής",
        u"",
        u" <ENTER> = Προχώρησε με τα στοιχεία αυτά",
        u"",
    });
    return console.ask(u" ΕΚΛΟΓΗ : ");
}

/// Nothing for an answer that names no item on the screen.
std::optional<Option> OptionOf(TextView answer, const StudyBlock& study) {
    const auto option = ItemOf(answer, Option::StartingCost);
    // An empty option equals neither item, so an answer that ItemOf rejects passes both tests and
    // is returned as nothing. The tests mirror DrawZoneItems: an item that is not drawn cannot be
    // chosen.
    if (option == Option::NearbyZone && !HasZoneUses(study)) return std::nullopt;
    if (option == Option::MeanZonePrice && (!HasZoneUses(study) || study.luxuryZonePrice == 0)) {
        return std::nullopt;
    }
    return option;
}

// The reason ends the sentence begun on the line before, and is also the prompt that waits for
// ENTER.
void RefuseSingleDwelling(Console& console, TextView reason) {
    console.line(DashLine(Program::Cost));
    console.tone();
    console.line(u" ΠΡΟΣΟΧΗ");
    console.line(u" Το κτίριο δεν μπορεί να είναι μονοκατοικία, γιατί έχετε ήδη δώσει");
    console.waitForEnter(reason);
}

// The spaces already described are tested before the flag is touched, so a refusal leaves it as it
// was.
void SwitchSingleDwelling(Console& console, StudyBlock& study) {
    if (HasNonDwellingMainUse(study)) {
        RefuseSingleDwelling(console, u" κύριο χώρο με χρήση όχι κατοικίας.  ");
    } else if (HasSeveralDwellingKinds(study)) {
        RefuseSingleDwelling(console, u" περισσότερες από ένα είδος κατοικίες  ");
    } else {
        study.singleDwelling = !study.singleDwelling;
    }
}

}  // namespace

bool CostOptionsScreen(Office& office, StartingCosts& startingCosts) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    if (CountWithArea(study, measuredSpaceKinds) == 0) {
        RefuseBuildingWithoutAreas(console);
        return false;
    }
    for (;;) {
        const Text answer = AskOption(console, study);
        if (answer.empty()) return true;
        const auto option = OptionOf(answer, study);
        if (!option) {
            console.tone();
            continue;
        }
        switch (*option) {
        // Steps through the faces in a circle: 3 % 4 + 1 gives 4, and 4 % 4 + 1 gives 1 again.
        case Option::Faces: study.commonSpaceFaces = study.commonSpaceFaces % facesLines.size() + 1; break;
        case Option::SingleDwelling: SwitchSingleDwelling(console, study); break;
        case Option::NearbyZone: SwitchNearbyZone(console, study); break;
        case Option::MeanZonePrice: MeanZonePriceScreen(office); break;
        case Option::Leave: return false;
        case Option::StartingCost: StartingCostScreen(office, startingCosts); break;
        }
    }
}

}  // namespace zu::cost
