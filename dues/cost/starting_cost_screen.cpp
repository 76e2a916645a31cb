/*
 * Shows the starting cost per square metre of the eight building categories and lets the user
 * change them one at a time. Changes go straight into the caller's table and count from then on.
 * Only when the screen is left, and only if some cost has changed, does it ask whether to write
 * the table to the settings. KeptStartingCosts reads it back through the same mapping from
 * category to setting, so the two directions cannot drift apart.
 */
#include "dues/cost/starting_cost_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "dues/cost/keep_question.h"

namespace zu::cost {
namespace {

// The bounds for a typed cost, in euro per square metre.
constexpr Single lowestStartingCost = 3;
constexpr Single highestStartingCost = 3000;
// The row where the question about keeping starts. It lies over the notes, so that the costs it
// speaks of stay in view.
constexpr int notesRow = 18;

// In the order of BuildingCategory, which is the index. The number that starts each label is what
// the user types to choose it.
constexpr BuildingCategoryTable<TextView> categoryLabels = {{
    u"1 ΚΑΤΟΙΚΕΣ (ΠΛΗΝ ΜΟΝΟΚΑΤΟΙΚΙΩΝ)................",
    u"2 ΜΟΝΟΚΑΤΟΙΚΙΕΣ................................",
    u"3 ΓΡΑΦΕΙΑ-ΚΑΤΑΣΤΗΜΑΤΑ..........................",
    u"4 GARAGE-ΒΙΟΜΗΧΑΝΙΕΣ-ΒΙΟΤΕΧΝΙΕΣ................",
    u"5 ΓΕΩΡΓΙΚΑ-ΚΤΗΝΟΤΡΟΦΙΚΑ ΚΤΙΡΙΑ - ΑΠΟΘΗΚΕΣ......",
    u"6 ΞΕΝΟΔΟΧΕΙΑ-ΝΟΣΗΛΕΥΤΗΡΙΑ......................",
    u"7 ΕΚΠΑΙΔΕΥΤΗΡΙΑ................................",
    u"8 ΜΟΥΣΕΙΑ ΚΑΙ ΛΟΙΠΑ ΚΤΙΡΙΑ (ΠΛΗΝ ΤΩΝ ΑΝΩΤΕΡΩ)..",
}};

Setting SettingOf(BuildingCategory category) {
    // Categories count from 1, hence the - 1: category 1 falls on FirstStartingCost itself and
    // category 8 seven settings later. The settings of the starting costs must therefore stay
    // consecutive and in the order of the categories.
    return static_cast<Setting>(NumberOf(Setting::FirstStartingCost) + NumberOf(category) - 1);
}

Text AskCategory(Console& console, const StartingCosts& startingCosts) {
    console.clear();
    console.lines({
        u"      ΚΟΣΤΟΣ ΕΚΚΙΝΗΣΗΣ ΟΙΚΟΔΟΜΩΝ (κατά κατηγορία έργου)",
        u"  Tο κόστος εκκίνησης των οικοδομών (ΚΕ) είναι το βασικό κόστος",
        u"κατασκευής ανά τετραγωνικό μέτρο οικοδομής. Καθορίζεται δε με",
        u"υπουργική απόφαση ανάλογα με το είδος της οικοδομής.",
        u"  Οι οικοδομές γενικά κατατάσσονται σε οκτώ συνολικά κατηγορίες.",
        u"Ο παρακάτω πίνακας δείχνει το κόστος εκκίνησης (ΕΥΡΩ/μ2) για κάθε",
        u"μια από τις οκτώ αυτές κατηγορίες:",
        DashLine(Program::Cost),
    });
    // Drawn from the table as it stands, so a changed cost shows in the next round.
    for (const BuildingCategory category : allBuildingCategories) {
        console.line(categoryLabels[category], startingCosts[category]);
    }
    console.lines({
        DashLine(Program::Cost),
        u" ΥΠΟΜΝΗΜΑ",
        u" Εχετε την δυνατότητα να τροποποιήσετε τις τιμές αυτές του (ΚΕ).",
        u" Εάν οι τιμές που φαίνονται στην οθόνη σας ικανοποιούν, δώστε <ENTER>.",
    });
    return console.ask(u" Αλλως δώστε τον ΑΑ που θέλετε να τροποποιήσετε : ");
}

/// Returns whether the cost has changed.
bool EditStartingCost(Console& console, Single& startingCost) {
    const Text answer = console.askNumberLine(u" ΔΩΣΤΕ ΝΕΟ (KE) : ");
    // A blank answer is a way back without a change, so it sounds no tone.
    if (IsBlank(answer)) return false;
    const auto value = ParseNumber(answer, {.least = lowestStartingCost, .most = highestStartingCost});
    if (!value) {
        console.tone();
        return false;
    }
    // The exchange stores the new cost and hands back the old one for the comparison. Typing 120
    // over 100 returns true; typing 120 over 120 returns false.
    return std::exchange(startingCost, *value) != *value;
}

void OfferToKeep(Office& office, const StartingCosts& startingCosts) {
    const bool keep =
        ConfirmKeepTable(office.console, notesRow,
                         {u" Αν απαντήσετε με -1- στην επομένη ερώτηση, οι τιμές του (ΚΕ) που φαίνονται",
                          u" στην οθόνη σας, θα φυλαχθούν μόνιμα. Θα ισχύουν δηλαδή οι ίδιες και για"});
    if (!keep) return;
    // All the categories are written together, including those that were not changed, so the
    // settings hold the table just as the screen shows it.
    std::vector<SettingValue> values;
    for (const BuildingCategory category : allBuildingCategories) {
        values.push_back({SettingOf(category), startingCosts[category]});
    }
    office.settings.write(values);
}

}  // namespace

StartingCosts KeptStartingCosts(const Settings& settings) {
    StartingCosts costs;
    for (const BuildingCategory category : allBuildingCategories) {
        costs[category] = settings[SettingOf(category)];
    }
    return costs;
}

void StartingCostScreen(Office& office, StartingCosts& startingCosts) {
    // Stays set once any cost has changed. Going from 100 to 120 and back to 100 still leads to
    // the question.
    bool costChanged = false;
    for (;;) {
        const Text answer = AskCategory(office.console, startingCosts);
        if (answer.empty()) break;
        if (const auto category = ItemOf(answer, allBuildingCategories.back())) {
            // The |= operator evaluates its right side even when the flag is already set, so later
            // edits still take place; a short-circuiting || would skip them.
            costChanged |= EditStartingCost(office.console, startingCosts[*category]);
        } else {
            office.console.tone();
        }
    }
    if (costChanged) OfferToKeep(office, startingCosts);
}

}  // namespace zu::cost
