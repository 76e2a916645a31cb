/*
 * Lets the user enter the plots and points behind the topographic fee. The menu leads to one of
 * two sides, outside or inside the town plan, and both use the same screen with their own items
 * and texts. Data is kept for one side at a time, so opening a side first erases the fees of the
 * other after a warning. Items are priced as they are entered, and their sum becomes the fee of
 * the study when the side is left.
 */
#include "core/split/topo_screens.h"

#include <span>

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/ui/questions.h"
#include "core/split/topo_rules.h"

namespace zu::split {
namespace {

constexpr TextView wayBack = u" <ENTER> = Επιστροφή στον πίνακα αμοιβών";
constexpr TextView pointsQuestion = u" ΠΛΗΘΟΣ ΣΗΜΕΙΩΝ = ";

struct ItemTexts {
    TextView label;
    TextView quantityPicture;
    TextView question;
    // Puts an empty line after the item.
    bool endsGroup = false;
};

// The texts are looked up by item, so the entries must keep the order of the items. The number in
// each label starts again for each side and has to match the item's place in that side's list,
// since the user's choice is taken by place.
constexpr TopoItemTable<ItemTexts> itemTexts = {{{
    {u" 1 Αποτύπωση ..........................", u"  ΕΚΤΑΣΗ=###.###", u" ΕΚΤΑΣΗ ΓΗΠΕΔΟΥ ΣΕ ΣΤΡΕΜΜΑΤΑ = "},
    {u" 2 Πολυγωνομετρία.(μισό σημείο/στρέμμα)", u"  ΣΗΜΕΙΑ=###", pointsQuestion, true},
    {u" 1 Αποτύπωση  1:200....................", u"  ΕΚΤΑΣΗ=##.###",
     u" ΕΚΤΑΣΗ ΓΗΠΕΔΟΥ (1:200) ΣΕ ΣΤΡΕΜΜΑΤΑ = "},
    {u" 2 Αποτύπωση  1:500....................", u"  ΕΚΤΑΣΗ=##.###",
     u" ΕΚΤΑΣΗ ΓΗΠΕΔΟΥ (1:500) ΣΕ ΣΤΡΕΜΜΑΤΑ = ", true},
    {u" 3 Ομορα      1:200....................", u"  ΕΚΤΑΣΗ=##.###",
     u" ΕΚΤΑΣΗ ΟΜΟΡΩΝ (1:200) ΣΕ ΣΤΡΕΜΜΑΤΑ = "},
    {u" 4 Ομορα      1:500....................", u"  ΕΚΤΑΣΗ=##.###",
     u" ΕΚΤΑΣΗ ΟΜΟΡΩΝ (1:500) ΣΕ ΣΤΡΕΜΜΑΤΑ = ", true},
    {u" 5 Πολυγωνομετρία.(ένα σημείο/στρέμμα) ", u"  ΣΗΜΕΙΑ=##", pointsQuestion},
    {u" 6 Ρυμοτομική γραμμή.(2 σημεία/πρόσ.)  ", u"  ΣΗΜΕΙΑ=##", pointsQuestion, true},
}}};

/// One side of the town plan.
struct Side {
    std::span<const TopoItem> items;
    TextView title;
    // Shown when the other side is opened and the data of this one is about to be erased.
    TextView alreadyGiven;
};

constexpr Side outside = {outsideTopoItems, u" ΓΗΠΕΔΑ ΕΚΤΟΣ ΣΧEΔΙΟΥ",
                          u" Εχουν δοθεί ήδη στοιχεία τοπογραφίας ΕΚΤΟΣ σχεδίου."};
constexpr Side inside = {insideTopoItems, u" ΓΗΠΕΔΑ ΕNΤΟΣ ΣΧEΔΙΟΥ",
                         u" Εχουν δοθεί ήδη στοιχεία τοπογραφίας ΕΝΤΟΣ σχεδίου."};

void DrawSide(Screen& screen, const StudyBlock& study, const Side& side) {
    screen.clear();
    screen.lines({side.title, u" --------------------", u""});
    for (const TopoItem item : side.items) {
        const ItemTexts& texts = itemTexts[item];
        // The picture for points is 4 characters shorter than the one for an area, so the gap
        // before the fee is 4 wider and the fees line up.
        screen.line(texts.label, Picture(texts.quantityPicture, TopoQuantity(study, item)),
                    Picture(IsCountedInPoints(item) ? u"       ΑΜΟΙΒΗ=#######" : u"   ΑΜΟΙΒΗ=#######",
                            TopoFee(study, item)));
        if (texts.endsGroup) screen.line();
    }
    screen.lines({wayBack, u"", u""});
}

// Asks until a quantity is accepted or the user gives none, which leaves the item unchanged.
// Points must be whole numbers, and an unlikely quantity has to be confirmed; a no brings the
// question back.
void EditItem(Console& console, StudyBlock& study, TopoItem item) {
    for (;;) {
        const auto typed = console.askValueIn(notNegative, itemTexts[item].question);
        if (!typed) return;
        const Single quantity = *typed;
        if (IsCountedInPoints(item) && !IsWhole(quantity)) {
            console.tone();
        } else if (!IsUnlikelyQuantity(study, item, quantity) || ConfirmUnusual(console)) {
            return PriceTopoItem(study, item, quantity);
        }
    }
}

bool ConfirmErasing(Console& console, const Side& side) {
    console.tone();
    console.lines({u" Π Ρ Ο Σ Ο Χ Η", u" -------------", side.alreadyGiven,
                   u" Με την ενέργειά σας αυτή πρόκειται να σβυστούν!"});
    return console.confirm(u" ΝΑ ΠΡΟΧΩΡΗΣΩ; 1/0 : ");
}

void TopoSideScreen(Console& console, StudyBlock& study, const Side& side, const Side& otherSide) {
    // The fees of the other side tell whether it holds data. Nothing is erased before the user
    // agrees, and a refusal leaves both sides as they were.
    if (SumOfTopoFees(study, otherSide.items) != 0) {
        if (!ConfirmErasing(console, otherSide)) return;
        ClearTopoItems(study, otherSide.items);
    }
    for (;;) {
        DrawSide(console, study, side);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // This is the way out of the loop, so the study's topographic fee follows the edited items
        // whenever the screen is left.
        if (IsEmptyOrZero(answer)) return AdoptTopoFees(study, side.items);
        if (const auto number = ChoiceOf(answer, 1, static_cast<int>(side.items.size()))) {
            // The choice counts from 1 and the list from 0, so the answer 1 picks the first item.
            EditItem(console, study, side.items.begin()[*number - 1]);
        } else {
            console.tone();
        }
    }
}

}  // namespace

void TopoMenu(Console& console, StudyBlock& study) {
    for (;;) {
        console.clear();
        console.lines({
            u" Α Μ Ο Ι Β Η     Τ Ο Π Ο Γ Ρ Α Φ Ι Κ Ω Ν",
            DashLine(Program::Split),
            u"",
            u" 1 ΓΗΠΕΔΑ ΕΚΤΟΣ ΣΧΕΔΙΟΥ",
            u" 2 ΓΗΠΕΔΑ ΕNΤΟΣ ΣΧΕΔΙΟΥ",
            u" 3 ΜΗΔΕΝΙΣΜΟΣ ΠΡΟΗΓΟΥΜΕΝΩΝ ΣΤΟΙΧΕΙΩΝ",
            u"",
            wayBack,
        });
        console.emptyLines(3);
        const Text answer = console.ask(u" ΕΚΛΟΓH : ");
        if (IsEmptyOrZero(answer)) return;
        // Coming back from a side ends this menu too, so the user returns straight to the fee
        // table.
        if (answer == u"1") return TopoSideScreen(console, study, outside, inside);
        if (answer == u"2") return TopoSideScreen(console, study, inside, outside);
        if (answer == u"3") {
            // Clearing stays in the menu, so that new data can be entered at once.
            ClearTopography(study);
        } else {
            console.tone();
        }
    }
}

}  // namespace zu::split
