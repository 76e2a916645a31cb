/*
 * Sets up a special building in one space row: an entry is picked from a list in two columns,
 * applied to the row, and then given an area. A new roof needs a further coefficient, and the
 * halls and stores a question about a metal frame. The order matters, because the entry must be
 * applied before the roof share multiplies the coefficient of the row, and the area is set last.
 * An entry or an area of 0 clears the row, while an empty answer to the list leaves it as it was.
 */
#include "core/menu/special_building_screen.h"

#include <optional>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/study_lines.h"
#include "core/menu/area_rules.h"

namespace zu::menu {
namespace {

// Both the answer 0 and the result for "none". It is distinct from an empty optional, which means
// no change.
constexpr int noBuilding = 0;
// The one entry allowed together with the 0.60 reduction. It is compared as text, so it has to
// follow the position of farm stores in the list.
constexpr TextView farmStoreAnswer = u"26";

SpecialUse UseOf(int entry) {
    // The use is found through the name of the entry, so rewording a name in the list can change
    // how the entry is treated.
    return SpecialUseNamed(specialBuildingNames[entry]);
}

/// The halls, sheds and stores at the end of the list may have a steel frame.
bool MayBeOfMetal(int entry) {
    constexpr int firstHall = 19;
    // The position alone is not enough, so the demolition entry is ruled out by its use.
    return entry >= firstHall && UseOf(entry) != SpecialUse::Demolition;
}

void DrawList(Screen& screen) {
    constexpr int firstColumnEntries = 15;
    screen.clear();
    screen.writeAt(1, 15, u"         Ε Ι Δ Ι Κ Α      Κ Τ Ι Ρ Ι Α");
    screen.writeAt(2, 15, u"         ----------------------------");
    for (int entry = 1; entry <= specialBuildingNames.size(); ++entry) {
        // Both columns start at row 3: entry 15 lands on row 17 of the first, entry 16 on row 3 of
        // the second. The second is full at entry 30, and a 31st would overwrite entry 16.
        screen.moveTo(3 + (entry - 1) % firstColumnEntries, entry <= firstColumnEntries ? 1 : 40);
        screen.line(ItemNumber(entry), specialBuildingNames[entry],
                    UseOf(entry) == SpecialUse::RoofReplacement ? u" * K" : u"");
    }
    screen.emptyLines(2);
}

void ExplainReduction(Console& console) {
    console.tone();
    console.line(u" Εφόσον υπάρχει μειωτικός συντελεστής 0.60 , δεν μπορείτε");
    console.line(u" να έχετε ειδικό κτίριο πλην αγροτικών αποθηκών.");
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.   ");
}

/// An entry of the list or `noBuilding`; nothing to leave the row as it is.
std::optional<int> AskEntry(Console& console, const StudyBlock& study) {
    DrawList(console);
    for (;;) {
        const Text answer = console.ask(u" (0) ΕΚΛΟΓΗ:");
        if (answer.empty()) return std::nullopt;
        // The text is tested before it is read as a number, so under the reduction even a mistyped
        // answer brings the explanation and leaves the row unchanged.
        if (study.reductionApplies && answer != farmStoreAnswer && answer != u"0") {
            ExplainReduction(console);
            return std::nullopt;
        }
        const auto entry = ChoiceOf(answer, noBuilding, specialBuildingNames.size());
        // An empty optional does not equal 0, so an answer outside the list goes on to the tone
        // below.
        if (entry == noBuilding) return entry;
        if (entry && (UseOf(*entry) != SpecialUse::Demolition || CanBecomeDemolition(study))) return entry;
        console.tone();
        // An entry gets this far only if it is a demolition that the study cannot become. After
        // other bad answers the question is simply repeated under the same list.
        if (entry) DrawList(console);
    }
}

void DrawRoofHints(Screen& screen, const StudyBlock& study) {
    constexpr int firstRow = 6;
    screen.clear();
    screen.lines({
        u" Πρέπει να δώσετε το Κ του χώρου όπου γίνεται αντικατάσταση στέγης",
        DashLine(Program::Menu),
        u"",
        u" Σας θυμίζουμε τους συντελεστές Κ μερικών χώρων:",
    });
    screen.moveTo(firstRow);
    for (const SpaceKind kind : enumeratorsBetween<SpaceKind::DwellingsTo40, SpaceKind::Auxiliary>) {
        screen.line(u" ", study.spaceUseNames[kind], u" K = ",
                    Picture(u"#.####", study[kind].useCoefficient));
    }
    // The hints start level with the list of spaces and fill the right half, rows 6 to 14.
    int row = firstRow;
    for (const TextView hint : {
             u"Κέντρα αναφυχής............ Κ = 0.90",
             u"Δημόσια κτίρια - Αίθουσες.. Κ = 0.90",
             u"Βιομηχανίες Βιοτεχνίες..... Κ = 0.65",
             u"Αρτοποιεία Ζαχαροπλαστεία.. Κ = 0.60",
             u"Συνεργεία αυτοκινήτων...... Κ = 0.60",
             u"Πρατήρια βενζίνης.......... Κ = 0.50",
             u"Κτηνοτροφεία Ιχθυοτροφεία.. Κ = 0.35",
             u"Αγροτικές αποθήκες......... Κ = 0.20",
             u"Υπόστεγα γενικά............ Κ = 0.20",
         }) {
        screen.writeAt(row++, 43, hint);
    }
    // Puts the prompt below the nine hints.
    screen.moveTo(16);
}

/// A new roof is priced as a share of the space that it covers.
Single AskCoveredCoefficient(Console& console, const StudyBlock& study) {
    // There is no way out without a coefficient: an answer that does not parse within 0.2 to 1.9
    // brings the hints and the question again.
    for (;;) {
        DrawRoofHints(console, study);
        const auto coefficient = ParseNumber(console.askNumberLine(u" Δώστε το Κ που εσείς νομίζετε: Κ = "),
                                             {.least = 0.2_s, .most = 1.9_s});
        if (coefficient) return *coefficient;
        console.tone();
    }
}

/// An empty answer keeps the area, except for a new roof, which is priced on a coefficient asked anew and
/// so reads as 0. An area below 0 is refused, as a budget below 0 is, and so is a line that is no number.
Single AskArea(Console& console, Single present, bool roof) {
    for (;;) {
        const Text answer = console.askNumberLine(u" ΕΜΒΑΔΟΝ=");
        if (const auto area = ValueOf(answer, roof ? Single() : present, notNegative)) return *area;
        console.tone();
    }
}

bool AskMetalConstruction(Console& console) {
    for (;;) {
        const Single answer = console.askNumber(u" H κατασκευή είναι μεταλλική ; 1/0:");
        // Only exactly 0 or 1 is accepted, so 0.5 or 2 is asked again rather than read as yes.
        if (answer == 0 || answer == 1) return answer == 1;
        console.tone();
    }
}

}  // namespace

void SpecialBuildingScreen(Console& console, StudyBlock& study, SpaceKind kind) {
    const auto entry = AskEntry(console, study);
    if (!entry) return;
    if (*entry == noBuilding) return ClearSpecialBuilding(study, kind);
    // Applied before the questions that follow, as the roof share below works on the coefficient
    // of the chosen entry.
    ChooseSpecialBuilding(study, kind, *entry);

    const bool roof = UseOf(*entry) == SpecialUse::RoofReplacement;
    const Single area = AskArea(console, study[kind].useArea, roof);
    // The entry has already been applied to the row, so an area of 0 has to clear it again.
    if (area == 0) return ClearSpecialBuilding(study, kind);
    // Multiplies rather than replaces: with 0.3 in the row and 0.9 typed for the covered space,
    // the result is 0.27.
    if (roof) study[kind].useCoefficient *= AskCoveredCoefficient(console, study);
    if (MayBeOfMetal(*entry)) study.metalConstruction = AskMetalConstruction(console);
    // Comes last, when the coefficient and the answer about metal are settled.
    SetArea(study, kind, area);
}

}  // namespace zu::menu
