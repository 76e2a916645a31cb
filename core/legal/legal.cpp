/*
 * Lets the user set the parameters for legalising a building, and then loads the insurance rates.
 * LegalMain gives unset fields their standard values; ParametersScreen then draws, asks and
 * changes the study in place until an empty or zero answer ends it. The volumetric budget is
 * offered only while IsValuedByVolume holds, and then the screen cannot be left without it. The
 * rates come last, because the construction age settled on the screen decides whether the study is
 * exempted from IKA.
 */
#include "core/legal/legal.h"

#include "core/lib/base/typed_number.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/insurance.h"
#include "core/lib/study/legal_parameters.h"

namespace zu::legal {
namespace {

// The values are the numbers in front of the lines that DrawParameters shows, so the two must be
// changed together.
enum class Item {
    Use = 1,
    Quality,
    OtherBuildings,
    Completion,
    ConstructionAge,
    DeclarationTime,
    VolumetricBudget
};

constexpr int choiceRow = 13;
constexpr int questionRow = 23;

/// Below this the budget is shown in the plain number form, blank after it included; from here on as in a
/// field of nine places, one blank before "δρχ", and a longer figure keeps its blank before.
constexpr Single widePlainBudget = 10'000'000;

template <typename Parameter>
void SetIfUnset(Parameter& parameter, Parameter standard) {
    // Zero counts as unset. Cycle yields 1 or more and AskCompletion accepts only more than 1, so
    // a value chosen on an earlier visit is kept.
    if (parameter == Parameter{}) parameter = standard;
}

// The volumetric budget gets no standard value: ParametersScreen takes zero as the sign that it
// has yet to be asked for.
void ApplyDefaults(StudyBlock& study) {
    SetIfUnset(study.legalUseCategory, LegalUseCategory::A);
    SetIfUnset(study.legalQuality, LegalQuality::Usual);
    SetIfUnset(study.legalOtherBuildings, LegalOtherBuildings::None);
    SetIfUnset(study.legalCompletion, Single(100));
    SetIfUnset(study.legalConstructionAge, LegalConstructionAge::UnderTenYears);
    SetIfUnset(study.legalDeclarationTime, LegalDeclarationTime::AfterDecember1989);
}

void DrawParameters(Screen& screen, const StudyBlock& study) {
    screen.clear();
    screen.line(u" ΠΑΡΑΚΑΛΩ ΝΑ ΕΛΕΓΞΕΤΕ ΠΡΟΣΕΚΤΙΚΑ ΤΟΥΣ ΠΑΡΑΚΑΤΩ ΣΥΝΤΕΛΕΣΤΕΣ     ( N1337/83 )");
    screen.line(DashLine(Program::Legal));
    screen.line(u" 1  ΧΡΗΣΗ ΤΟΥ ΟΙΚΟΔΟΜΗΜΑΤΟΣ...................", InWords(study.legalUseCategory));
    screen.line(u" 2  ΠΟΙΟΤΗΤΑ ΚΑΤΑΣΚΕΥΗΣ.......................", InWords(study.legalQuality));
    screen.line(u" 3  ", InWords(study.legalOtherBuildings));
    screen.line(u" 4  ΠΟΣΟΣΤΟ ΟΛΟΚΛΗΡΩΣΗΣ ΤΗΣ ΚΑΤΑΣΚΕΥΗΣ.......", study.legalCompletion, u"%");
    screen.line(u" 5  ΧΡΟΝΟΣ ΠΟΥ ΚΑΤΑΣΚΕΥΑΣΤΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ....", InWords(study.legalConstructionAge));
    screen.line(u" 6  ΧΡΟΝΟΣ ΠΟΥ ΔΗΛΩΘΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ..........", InWords(study.legalDeclarationTime));
    if (IsValuedByVolume(study)) {
        const Single budget = study.legalVolumetricBudget;
        screen.line(u" 7  ΟΓΚΟΜΕΤΡΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ...............",
                    budget < widePlainBudget ? PlainNumber(budget) : Trimmed(PlainNumber(budget)), u" δρχ");
    }
    screen.lines({u"", u" <ENTER>=Επιστροφή στο κεντρικό MENU"});
}

void DrawLegend(Screen& screen) {
    constexpr TextView legend[] = {
        u"ΥΠΟΜΝΗΜΑ ΓΙΑ ΤΟΝ ΣΥΝΤΕΛΕΣΤΗ ΧΡΗΣΗΣ",
        u"A = Κύρια κατοικία, βοηθητικά κτίρια έως 60 m2,",
        u"    αγροτικά κτίσματα (υπόστεγα, αποθήκες, σταύλοι),",
        u"    υπόγεια χρησιμοποιούμενα από τον ιδιοκτήτη τους",
        u"    με χρήση μη επιτρεπομένη",
        u"Β = Δεύτερη κατοικία, καταστήματα, βιομηχανίες,",
        u"    βιοτεχνίες",
        u"Γ = Ξενοδοχεία, bangalows, camping",
    };
    // The eight lines take rows 13 to 20, from column 25 on, which leaves room for the choice
    // prompt to their left on the first row.
    int row = choiceRow;
    for (const TextView text : legend) screen.writeAt(row++, 25, text);
}

/// Asks until the value is accepted. An empty answer leaves the field as it is.
void AskValue(Console& console, TextView prompt, Single& field, bool (*accepts)(Single)) {
    // The tone is the loop's step, so it sounds after a refused answer and not before the first
    // question.
    for (;; console.tone()) {
        // Wipes the refused answer, which would otherwise stay on the row behind the new question.
        console.blankRow(questionRow, Frame::columns);
        const Text answer = console.askNumberLine(prompt);
        if (IsBlank(answer)) return;
        // An answer that is no number is refused just like one out of range, and the field keeps
        // its old value until both tests pass.
        if (const auto value = ParseNumber(answer); value && accepts(*value)) {
            field = *value;
            return;
        }
    }
}

void AskCompletion(Console& console, StudyBlock& study) {
    console.lineAt(22, 1, DashLine(Program::Legal));
    // 100 is accepted and 1 is not, so a share typed as a fraction, such as 0.8 for 80 %, is
    // refused.
    AskValue(console, u"Δώστε ποσοστό ολοκλήρωσης των οικοδομικών εργασιών % =", study.legalCompletion,
             [](Single percent) { return percent > 1 && percent <= 100; });
}

void AskVolumetricBudget(Console& console, StudyBlock& study) {
    // The rule on row 20 and the two lines of text after it end just above questionRow, where
    // AskValue blanks the row and asks.
    console.lineAt(20, 1, DashLine(Program::Legal));
    console.line(u" Δώστε τον προϋπολογισμό του αυθεραίτου σύμφωνα με τους συντελεστές           ");
    console.line(u" ογκομετρικού προϋπολογισμού που ίσχυαν την εποχή που δηλώθηκε το αυθαίρετο   ");
    AskValue(console, u" στην πολεοδομία (σε Ευρώ) :", study.legalVolumetricBudget,
             [](Single budget) { return budget > 100; });
}

void RemindOfVolumetricBudget(Console& console) {
    console.tone();
    // Seven lines from row 13 end at row 19, just above the rule that AskVolumetricBudget draws on
    // row 20. The blanks at the ends of the texts cover the legend that stood there.
    console.moveTo(choiceRow);
    console.lines({
        DashLine(Program::Legal),
        u"                  Π Ρ Ο Σ Ο Χ Η  -  Υ Π Ο Μ Ν Η Μ Α                         ",
        DashLine(Program::Legal),
        u" Αφού ο χρόνος που δηλώθηκε το αυθαίρετο στην πολεοδομία είναι πριν τις      ",
        u" 5-12-89, για τον υπολογισμό των προστίμων πρέπει να προσδιορίσετε τον       ",
        u" προϋπολογισμό του αυθαιρέτου ογκομετρικά σύμφωνα με τους συντελεστές        ",
        u" που ίσχυαν τότε.                                                            ",
    });
}

/// On to the next value, and from the last one back to the first.
template <typename Parameter>
void Cycle(Parameter& parameter, Parameter last) {
    // With a last value numbered 3, 1 leads to 2, 2 to 3, and 3 to 3 % 3 + 1 = 1. The values must
    // therefore be numbered from 1 without gaps.
    parameter = static_cast<Parameter>(NumberOf(parameter) % NumberOf(last) + 1);
}

void Change(Console& console, StudyBlock& study, Item item) {
    switch (item) {
    case Item::Use: Cycle(study.legalUseCategory, LegalUseCategory::C); break;
    case Item::Quality: Cycle(study.legalQuality, LegalQuality::Luxurious); break;
    case Item::OtherBuildings: Cycle(study.legalOtherBuildings, LegalOtherBuildings::Several); break;
    case Item::Completion: AskCompletion(console, study); break;
    case Item::ConstructionAge: Cycle(study.legalConstructionAge, LegalConstructionAge::OverTenYears); break;
    case Item::DeclarationTime:
        Cycle(study.legalDeclarationTime, LegalDeclarationTime::UnderTheLaw);
        // Each change of the declaration time sets the construction age anew, over whatever was
        // chosen under item 5. A different age has to be chosen after it. The time must be moved
        // on first, so that the test sees the new one.
        study.legalConstructionAge = IsValuedByVolume(study) ? LegalConstructionAge::OverTenYears
                                                             : LegalConstructionAge::UnderTenYears;
        break;
    case Item::VolumetricBudget: AskVolumetricBudget(console, study); break;
    }
}

void ParametersScreen(Console& console, StudyBlock& study) {
    for (;;) {
        DrawParameters(console, study);
        DrawLegend(console);
        console.moveTo(choiceRow);
        const Text answer = console.ask(u" ΕΚΛΟΓΗ : ");
        // Worked out on each pass, because a change may add or remove item 7. While it is not
        // offered, "7" gets only the tone.
        const Item lastItem = IsValuedByVolume(study) ? Item::VolumetricBudget : Item::DeclarationTime;
        if (const auto item = ItemOf(answer, lastItem)) {
            Change(console, study, *item);
        } else if (!IsEmptyOrZero(answer)) {
            console.tone();
        } else if (IsValuedByVolume(study) && study.legalVolumetricBudget <= 0) {
            // The empty answer does not leave yet. Once the budget is given, the parameters are
            // drawn again and a further empty answer leaves; if the budget too is left empty, that
            // further answer brings the reminder back.
            RemindOfVolumetricBudget(console);
            AskVolumetricBudget(console, study);
        } else {
            return;
        }
    }
}

}  // namespace

Program LegalMain(Office& office) {
    StudyBlock& study = office.study;
    UseProgramColour(office, Colour::Green);
    SetBuildingKind(study, BuildingKind::New);
    // Must precede the screen, which puts the fields into words and moves them on from their
    // present values.
    ApplyDefaults(study);
    ParametersScreen(office.console, study);

    LoadInsuranceRates(study, office.settings.read());
    // Applied after the rates are loaded, so that the exemption has the last word.
    if (study.legalConstructionAge == LegalConstructionAge::OverTenYears) ExemptFromIka(study);
    return Program::Menu;
}

}  // namespace zu::legal
