/*
 * Lets the user fill in a table of kinds of space by number and makes the sum of its budgets the
 * budget of the study. The loop redraws the table, sends the chosen row to the editor that fits
 * its kind, and on an empty or zero answer leaves through AdoptAreaBudget. Editors write straight
 * into the study, so EditSpace keeps a copy and puts it back when the figures leave their range.
 * Areas are priced in area_rules, not here. A change of use or a modification with the same area
 * is turned away before the table is drawn.
 */
#include "core/menu/area_budget_screen.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/budgets.h"
#include "core/lib/ui/questions.h"
#include "core/lib/ui/study_lines.h"
#include "core/menu/area_rules.h"
#include "core/menu/budget_guard.h"
#include "core/menu/special_building_screen.h"

namespace zu::menu {
namespace {

// The price line on row 1 and the three lines written from row 2 make four rows, so the kind
// numbered 2 is drawn on row 6. Another line in the heading needs a higher value here.
constexpr int headingRows = 4;

void DrawSpace(Screen& screen, const StudyBlock& study, SpaceKind kind) {
    const int row = headingRows + NumberOf(kind);
    const SpaceUseRow& space = study[kind];
    screen.writeAt(row, 1, ItemNumber(NumberOf(kind)), study.spaceUseNames[kind]);
    if (space.useCoefficient != 0) {
        screen.writeAt(row, 31, Picture(u"#.####", space.useCoefficient));
        if (space.useArea != 0) {
            screen.write(Picture(u"########.##", space.useArea), Picture(u"##########", space.useBudget));
        }
    }
    // EditAdditionalBudget stores an area of 0 with this kind, so the branch above does not print
    // its amount; it is written here together with its day-wages.
    if (kind == SpaceKind::AdditionalBudget && space.useBudget != 0) {
        screen.writeAt(row, 48, Picture(u"##########", space.useBudget), u"    Ημερομίσθια",
                       study.additionalDayWages);
    }
    screen.line();
}

void Draw(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.line(u" ΤΙΜΗ ΖΩΝΗΣ=", study.zonePrice, u"   ΤΙΜΗ ΑΦΕΤ.=", study.regionalPrice, u"/",
                study.regionalPriceDivisor, u"   ΣΥΝΤΕΛ. ΖΩΝΗΣ=", study.zoneCoefficient);
    screen.moveTo(2);
    screen.lines({DashLine(Program::Menu), u" AA        ΕΙΔΟΣ                  K         E         Π",
                  DashLine(Program::Menu)});
    if (study.reductionApplies) screen.writeAt(2, 57, u"ΜΕΙΩΤΙΚΟΣ ΣΥΝΤΕΛ.=0.60");
    for (const SpaceKind kind : allSpaceKinds) DrawSpace(screen, study, kind);
    screen.lines({u" <ENTER> = Επιστροφή στο κεντρικό MENU", u""});
}

// Asks until it gets a whole number of day-wages, 0 or more. A blank answer keeps a figure given
// earlier; when there is none it counts as 0 and, like a typed 0, has to be confirmed as unusual.
void EditAdditionalDayWages(Console& console, StudyBlock& study) {
    for (;;) {
        const Text answer = console.askNumberLine(dayWagesQuestion);
        if (IsBlank(answer) && study.additionalDayWages != 0) return;
        const auto dayWages = ValueOf(answer, 0, notNegative);
        if (!dayWages || !IsWhole(*dayWages)) {
            console.tone();
        } else if (*dayWages != 0 || ConfirmUnusual(console)) {
            study.additionalDayWages = *dayWages;
            return;
        }
    }
}

void EditAdditionalBudget(Console& console, StudyBlock& study) {
    SpaceUseRow& additional = study[SpaceKind::AdditionalBudget];
    for (;;) {
        const auto budget = console.askValue(u" ΔΩΣΤΕ  ΠΡΟΣΘΕΤΟ  ΑΝΑΛΥΤΙΚΟ ΠΡΟΥΠΟΛΟΓΙΣΜΟ : ");
        // Without a value the old amount stays, and its day-wages are still asked for below when
        // it is not 0.
        if (!budget) break;
        // The amount is tried on a copy, so a refused one leaves the study untouched and the
        // question comes again. If the other rows sum to 5000, an amount of -6000 would give a
        // total of -1000 and is refused, while -2000 leaves 3000 and passes.
        StudyBlock trial = study;
        trial[SpaceKind::AdditionalBudget].useBudget = *budget;
        if (!IsWhole(*budget) || !HasFiguresInRange(trial)) {
            console.tone();
        } else if (!IsUnlikelyBudget(*budget) || ConfirmUnusual(console)) {
            additional.useArea = 0;
            additional.useBudget = *budget;
            // The day-wages belong to the additional budget and go with it; the question below is
            // then skipped.
            if (*budget == 0) study.additionalDayWages = 0;
            break;
        }
    }
    if (additional.useBudget != 0) EditAdditionalDayWages(console, study);
}

// Edits the four parts in turn on rows 21 to 24, directly in the study. A blank answer keeps a
// part as it was. The sum has to come last, because it is what carries the parts into the priced
// auxiliary row.
void AuxiliaryAreasEntry(Console& console, StudyBlock& study) {
    const auto edit = [&](int row, TextView label, Single& area) {
        for (;;) {
            console.writeAt(row, 1, label, area);
            console.moveTo(row, 21);
            const Text answer = console.askNumberLine(u"ΝΕΑ ΤΙΜΗ =");
            if (IsBlank(answer)) return;
            if (const auto typed = ParseNumber(answer, notNegative)) {
                area = *typed;
                return;
            }
            console.tone();
            // Wipes the refused answer before the label and the present value are written on the
            // same row again.
            console.blankRow(row, Frame::columns);
        }
    };
    edit(21, u" ΥΠΟΓΕΙΟ   =", study.basementArea);
    edit(22, u" PILOTIS   =", study.pilotisArea);
    edit(23, u" HM. ΧΩΡΟΙ =", study.halfSpaceArea);
    edit(24, u" GARAGE    =", study.garageArea);
    SumAuxiliaryAreas(study);
}

void ExplainReduction(Console& console, SpaceKind kind) {
    console.tone();
    console.line(u" Εφόσον υπάρχει μειωτικός συντελεστής 0.60 , δώστε");
    console.line(kind == SpaceKind::DwellingsTo40 ? u" τις κατοικίες με Ε <=40 σαν κατηγορία AA = 2"
                                                  : u" μόνο κατηγορίες AA = 2 ή ΑΑ = 9 ");
    console.waitForEnter(u" Δώστε <ENTER> για να συνεχίσετε.");
}

// The order of the tests matters. The demolition test is first, so that it also covers the
// additional and the auxiliary rows. The test against Special1 goes by the order of the kinds, so
// a kind numbered above it that is not a special building must be dealt with before it.
void AskForSpace(Console& console, StudyBlock& study, SpaceKind kind) {
    if (study.demolition && SpecialUseOf(study, kind) != SpecialUse::Demolition) return console.tone();
    if (kind == SpaceKind::AdditionalBudget) return EditAdditionalBudget(console, study);
    if (kind == SpaceKind::Auxiliary) return AuxiliaryAreasEntry(console, study);
    if (kind >= SpaceKind::Special1) return SpecialBuildingScreen(console, study, kind);
    // Of the kinds that get this far, DwellingsTo150 alone takes an area while the reduction
    // applies; the others get an explanation and the study is not changed.
    if (study.reductionApplies && kind != SpaceKind::DwellingsTo150) return ExplainReduction(console, kind);
    const TextView prompt = study.reductionApplies ? u"      EMBAΔON=" : u"      EMBAΔON = ";
    SetArea(study, kind, console.askNumber(prompt, notNegative));
}

/// Whatever was asked, an answer that takes the budget of the work out of its range is refused, and the
/// kinds of space stay as they were.
void EditSpace(Console& console, StudyBlock& study, SpaceKind kind) {
    // The copy is of the whole study and not of one row, since an area given to a dwelling row
    // also reprices the common spaces.
    const StudyBlock before = study;
    AskForSpace(console, study, kind);
    if (HasFiguresInRange(study)) return;
    study = before;
    console.tone();
}

// Only explains; the caller's loop then goes on, so the user stays at the table until a main use
// has an area or the auxiliary area is 0. The tiny area that the text proposes, 0.00001, is
// enough, because HasOnlyAuxiliarySpaces looks at whether there is an area and not at its size.
void ExplainMissingMainUse(Console& console, SpecialCase specialCase) {
    console.toneTwice();
    console.clear();
    console.lines({
        u"                        Π Ρ Ο Σ Ο Χ Η",
        u"                        =============",
        u"",
        u"    Εχετε δώσει εμβαδόν μόνον για βοηθητικούς χώρους και όχι για ",
        u" χώρους κυρίας χρήσεως.",
        u"    Εάν πράγματι δεν έχετε καθόλου χώρους κυρίας χρήσεως, υπάρχει",
        u" πρόβλημα στον προσδιορισμό των εισφορών ΙΚΑ και στον προσδιορισμό",
        u" του κόστους της οικοδομής (KKO). Αυτό δε γιατί τόσο το ΙΚΑ όσο",
        u" και το κόστος οικοδομής λαμβάνει υπόψιν το είδος του χώρου.",
    });
    if (specialCase == SpecialCase::Decree267) {
        console.lines(
            {u" Το ίδιο ισχύει και για τον προσδιορισμό των προστίμων των αυθαίρετων", u" κατακευών."});
    }
    console.lines({
        u"    Πρέπει επομένως να δώσετε ένα πολύ μικρό εμβαδόν (πχ 0.00001)",
        u" στο είδος (χρήση) που αντιστοιχεί ο βοηθητικός χώρος της οικοδομής",
        u" σας. Ετσι πέρνει ο βοηθητικός σας χώρος τον χαρακτηρισμό του, χωρίς",
    });
    console.waitForEnter(u" να αλλοιώνεται ο προϋπολογισμός του έργου    ");
}

}  // namespace

void AreaBudgetScreen(Console& console, StudyBlock& study) {
    console.clear();
    if (study.specialCase == SpecialCase::ChangeOfUse) return ExplainChangeOfUseBudget(console);
    if (study.specialCase == SpecialCase::ModificationSameArea) {
        console.tone();
        return console.waitForEnter(sameAreaRefusal, u"  ");
    }
    // A budget without an area budget beside it did not come from this table, and filling the
    // table would replace it. With a budget of 9000 and an area budget of 0 the user has to agree
    // to a reset; with both at 9000 the table opens at once.
    const bool hasAnalyticBudget = study.budget != 0 && study.areaBudget == 0;
    if (hasAnalyticBudget && !ConfirmBudgetReset(console, study)) return;

    for (;;) {
        Draw(console, study);
        const Text answer = console.ask(u" ΔΩΣΤE AA = ");
        if (const auto kind = ItemOf(answer, allSpaceKinds.back())) {
            EditSpace(console, study, *kind);
        } else if (!IsEmptyOrZero(answer)) {
            console.tone();
        } else if (HasOnlyAuxiliarySpaces(study)) {
            ExplainMissingMainUse(console, study.specialCase);
        } else {
            // The total is taken over on the way out only. Until then SetArea reprices single rows
            // and leaves the budget of the study alone.
            return AdoptAreaBudget(study);
        }
    }
}

}  // namespace zu::menu
