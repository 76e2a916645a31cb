/*
 * Asks for the prices and coefficients of menu items 1 to 5 and stores them in the study. The
 * three price screens show the present value, ask for a new one, and get consent to reset an
 * existing budget before they store it. The starting price, the regional price and λ can then also
 * be saved in the settings for later studies. What depends on a new value is recomputed by the
 * functions of price_rules.
 */
#include "core/menu/price_screens.h"

#include "core/lib/office/dash_line.h"
#include "core/menu/budget_guard.h"
#include "core/menu/price_rules.h"

namespace zu::menu {
namespace {

/// A price can change freely until a budget has been worked out from it.
bool MayChangePrice(Console& console, StudyBlock& study) {
    // With a budget of 0 the question is skipped. Otherwise a refusal returns false, and the
    // callers leave the value alone.
    return study.budget == 0 || ConfirmBudgetReset(console, study);
}

// The first line opens a sentence that the fixed lines finish, so it must name the price. The text
// speaks of the price now on the screen, which is why this does not clear it: the caller has to
// print the price just before.
bool ConfirmKeepingPrice(Console& console, TextView firstLine) {
    console.toneTwice();
    console.lines({
        u"                     Π Ρ Ο Σ Ο Χ Η",
        u"                     =============",
        firstLine,
        u" που φαίνεται αυτή την στιγμή στην οθόνη σας, θα φυλαχθεί μόνιμα.",
        u" Θα ισχύει δηλαδή η ίδια και για κάθε νέα μελέτη που θα κάνετε",
        u" από τώρα και στο εξής.",
        u"",
    });
    return console.confirm(u" Θέλετε να φυλάξετε την τιμή αυτή μόνιμα; 1/0:");
}

// Unlike ConfirmKeepingPrice, this clears the screen and prints the value itself, so the caller
// need not show λ first.
bool ConfirmKeepingLambda(Console& console, Single lambda) {
    console.toneTwice();
    console.clear();
    console.lineAt(2, 1, u"     ΣΥΝΤΕΛΕΣΤΗΣ λ = ", lambda);
    console.lines({
        u"     =====================",
        u"",
        u"                          Π Ρ Ο Σ Ο Χ Η",
        u"                          =============",
        u"     Αν απαντήσετε με -1- στην επομένη ερώτηση, ο συντελεστής λ",
        u"     που φαίνεται αυτή την στιγμή στην οθόνη σας, θα φυλαχθεί μόνιμα.",
        u"     Θα ισχύει δηλαδή ο ίδιος και για κάθε νέα μελέτη που θα κάνετε",
        u"     από τώρα και στο εξής.",
        u"",
    });
    return console.confirm(u"     Θέλετε να φυλάξετε την τιμή αυτή του λ μόνιμα; 1/0:");
}

/// A price or a coefficient is never below 0.
std::optional<Single> AskNewValue(Console& console, TextView label, Single present, TextView prompt,
                                  NumberRange range = notNegative) {
    console.line();
    console.line(label, present);
    console.line();
    return console.askValueIn(range, prompt);
}

// The table is there to be read by the user: its figures are plain text, and the price still has
// to be typed.
void DrawRegionalPrices(Screen& screen) {
    screen.clear();
    screen.lines({
        u" ΠΙΝΑΚΑΣ ΤΙΜΩΝ ΑΦΕΤΗΡΙΑΣ (ΤΑ) ΚΑΤΑ ΠΕΡΙΦΕΡΕΙΑ",
        DashLine(Program::Menu),
        u" Κεντρική Μακεδονία........58.5",
        u" Δυτική Μακεδονία..........58.5",
        u" Αν. Μακεδονία και Θράκη...56",
        u" Ηπειρος...................56",
        u" Ιόνιοι νήσοι..............79",
        u" Δυτική Ελλάδα.............56",
        u" Θεσσαλία..................53",
        u" Στερεά Ελλάδα.............62",
        u" Αττική....................97",
        u" Πελοπόννησος..............67.5",
        u" Βόρειο Αιγαίο.............70",
        u" Νότιο Αιγαίο..............53",
        u" Κρήτη.....................82",
        u"",
    });
}

}  // namespace

void StartingPriceScreen(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    console.clear();
    const auto price =
        AskNewValue(console, u" ΥΠΑΡΧΟΥΣΑ ΕΝΙΑΙΑ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ ETA=", study.startingPrice, u" NEA TIMH=");
    // The value is asked first, so a user who gives none is not troubled about the budget. The
    // study is changed only after both tests.
    if (!price || !MayChangePrice(console, study)) return;
    study.startingPrice = *price;

    console.clear();
    console.line(u" ΕΝΙΑΙΑ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ =", study.startingPrice);
    // The study already has the new price at this point. Declining only means that it is not saved
    // for later studies.
    if (ConfirmKeepingPrice(console,
                            u" Αν απαντήσετε με -1- στην επομένη ερώτηση, η ΕΝΙΑΙΑ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ")) {
        SaveIkaValue(office.settings, Setting::StartingPrice, study.startingPrice);
    }
}

void RegionalPriceScreen(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    DrawRegionalPrices(console);
    const auto price = AskNewValue(console, u" ΥΠΑΡΧΟΥΣΑ ΠΕΡΙΦΕΡΕΙΑΚΗ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ TA =",
                                   study.regionalPrice, u" NEA TIMH = ");
    // Even without a new price the zone coefficient is worked out again from the prices present.
    if (!price) return ComputeZoneCoefficient(study);
    console.clear();
    if (!MayChangePrice(console, study)) return;
    study.regionalPrice = *price;
    // The steps of the zone coefficient are multiples of the regional price, so this must follow
    // the assignment.
    ComputeZoneCoefficient(study);

    console.clear();
    console.line(u" ΠΕΡΙΦΕΡΕΙΑΚΗ  ΤΙΜΗ  ΑΦΕΤΗΡΙΑΣ =", study.regionalPrice);
    if (ConfirmKeepingPrice(console, u" Αν απαντήσετε με -1- στην επομένη ερώτηση, η ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ")) {
        SaveIkaValue(office.settings, Setting::RegionalPrice, study.regionalPrice);
    }
}

// The zone price belongs to the one study: there is no offer to save it in the settings.
void ZonePriceScreen(Console& console, StudyBlock& study) {
    if (study.specialCase == SpecialCase::ChangeOfUse) return console.tone();
    for (;;) {
        console.clear();
        const auto price =
            AskNewValue(console, u" ΥΠΑΡΧΟΥΣΑ ΤΙΜΗ ΖΩΝΗΣ TZ =", study.zonePrice, u" NEA TIMH = ");
        if (!price) return;
        // 0 stands for no zone price and is let through, while other values below the lowest price
        // are refused and asked again.
        if (*price != 0 && *price < lowestZonePrice) {
            console.tone();
            continue;
        }
        if (!MayChangePrice(console, study)) return;
        study.zonePrice = *price;
        // Without this call the coefficients would still be those of the former zone price.
        return ComputeZoneCoefficient(study);
    }
}

void LambdaScreen(Office& office) {
    Console& console = office.console;
    StudyBlock& study = office.study;
    console.clear();
    const auto lambda =
        AskNewValue(console, u" ΥΠΑΡΧΟΥΣΑ  ΤΙΜΗ λ = ", study.lambda, u" NEA TIMH λ = ", lambdaRange);
    if (!lambda) return;
    // No consent is asked here, unlike for the prices. Fees are cleared as soon as a value is
    // given, even if it equals the present λ.
    ChangeLambda(study, *lambda);
    if (ConfirmKeepingLambda(console, study.lambda)) {
        SaveIkaValue(office.settings, Setting::Lambda, study.lambda);
    }
}

void ToggleReduction(Console& console, StudyBlock& study) {
    // Under a change of use the reduction cannot be switched, and the user is told about the
    // budget instead.
    if (study.specialCase == SpecialCase::ChangeOfUse) return ExplainChangeOfUseBudget(console);
    console.clear();
    // The switch alters the coefficient of the auxiliary spaces, so a budget worked out with the
    // old one has to be given up first.
    if (MayChangePrice(console, study)) SwitchReduction(study);
}

}  // namespace zu::menu
