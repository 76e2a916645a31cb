/*
 * Lays out the page of the fines under law 1337/83 with their working, so that a reader can follow
 * each amount. The study gives the particulars and legal parameters, and LawFines gives the
 * values, brackets and fines. The factors are printed from fixed texts, which are checked against
 * the computing constants when the program is built.
 */
#include "dues/fines/law_sheet.h"

#include <utility>

#include "core/lib/base/quoted_figures.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/legal_parameters.h"
#include "dues/lib/particulars.h"

namespace zu::fines {
namespace {

constexpr TextView usualQualityText = u"X 1.2 ";
// Ties the printed figure to the constant used in the computation: if one is changed without the
// other, the build stops.
static_assert(StatesFigures(usualQualityText, {usualQualityFactor}));
constexpr TextView luxuriousQualityText = u"X 2.0 ";
static_assert(StatesFigures(luxuriousQualityText, {luxuriousQualityFactor}));
constexpr TextView oneOtherBuildingText = u"X 1.05 ";
static_assert(StatesFigures(oneOtherBuildingText, {oneOtherBuildingFactor}));
constexpr TextView severalOtherBuildingsText = u"X 1.15 ";
static_assert(StatesFigures(severalOtherBuildingsText, {severalOtherBuildingsFactor}));
constexpr TextView annualFineText = u"X 10% =";
static_assert(StatesFigures(annualFineText, {annualFinePercent}));

void WriteParameters(LineWriter& out, const StudyBlock& study) {
    out.line(u"ΧΡΗΣΗ ΤΟΥ ΟΙΚΟΔΟΜΗΜΑΤΟΣ...........", InWords(study.legalUseCategory));
    out.line(u"ΠΟΙΟΤΗΤΑ ΚΑΤΑΣΚΕΥΗΣ...............", InWords(study.legalQuality));
    out.lines({u"", InWords(study.legalOtherBuildings), u""});
    out.line(u"ΠΟΣΟΣΤΟ ΟΛΟΚΛΗΡΩΣΗΣ ΤΗΣ ΚΑΤΑΣΚΕΥΗΣ.......", study.legalCompletion, u"%");
    out.line();
    out.line(u"ΧΡΟΝΟΣ ΠΟΥ ΚΑΤΑΣΚΕΥΑΣΤΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ....", InWords(study.legalConstructionAge));
    out.line(u"ΧΡΟΝΟΣ ΠΟΥ ΔΗΛΩΘΗΚΕ ΤΟ ΑΥΘΑΙΡΕΤΟ..........", InWords(study.legalDeclarationTime));
    // The budget is stated only when it is the source of the building's value.
    if (IsValuedByVolume(study)) {
        out.line(u"ΟΓΚΟΜΕΤΡΙΚΟΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ...............", study.legalVolumetricBudget);
    }
}

// Has to apply the same conditions as the computation of the value per m². For a building 80%
// complete, of usual quality and with one other building, the line reads X 80 / 100 X 1.2 X 1.05.
void WriteValueFactors(LineWriter& out, const StudyBlock& study) {
    if (study.legalCompletion < 100) out.write(u"X", study.legalCompletion, u"/ 100 ");
    if (study.legalQuality == LegalQuality::Usual) out.write(usualQualityText);
    if (study.legalQuality == LegalQuality::Luxurious) out.write(luxuriousQualityText);
    if (study.legalOtherBuildings == LegalOtherBuildings::One) out.write(oneOtherBuildingText);
    if (study.legalOtherBuildings == LegalOtherBuildings::Several) out.write(severalOtherBuildingsText);
}

void WriteValue(LineWriter& out, const StudyBlock& study, const LawFines& fines) {
    out.line(u"ΕΜΒΑΔΟΝ ΑΥΘΑΙΡΕΤΟΥ =", fines.buildingArea);
    out.write(u"ΣΥΜΒΑΤΙΚΗ ΑΞΙΑ ΑΥΘΑΙΡΕΤΟΥ =", fines.buildingValue);
    // The adjusted value comes from a value per m² rounded to cents, so it can differ slightly
    // even when no factor applies; the line then shows just the second amount.
    if (fines.adjustedValue != fines.buildingValue) {
        WriteValueFactors(out, study);
        out.write(u"=", fines.adjustedValue);
    }
    out.line();
    out.line(u"ΣΥΜΒΑΤΙΚΗ ΑΞΙΑ ΑΝΑ ΤΕΤΡΑΓΩΝΙΚΟ ΜΕΤΡΟ =", fines.valuePerSquareMetre);
}

void WriteBrackets(LineWriter& out, const std::vector<AreaBracket>& brackets, Single valuePerSquareMetre) {
    TextView sign = u"(";
    // The first bracket takes the opening parenthesis and leaves a plus sign for those after it,
    // as in (50X0.2+30X0.3). The parenthesis is opened only if there is a bracket, and the
    // computation gives at least one for any building it accepts.
    for (const auto& [area, rate] : brackets) out.write(std::exchange(sign, u"+"), area, u"X", rate);
    out.write(u") X", valuePerSquareMetre, u"=");
}

// Tells the reader that the amount is the legal minimum, and so need not equal the product printed
// before it.
TextView MinimumMark(bool atMinimum) {
    return atMinimum ? u"min" : u"";
}

void WriteFines(LineWriter& out, const LawFines& fines) {
    out.line(fines.specialContribution ? u"ΕΙΔΙΚΗ ΕΙΣΦΟΡΑ :" : u"ΠΡΟΣΤΙΜΟ ΑΝΕΓΕΡΣΗΣ :");
    // For a special contribution the rates are already halved here, so the product agrees with the
    // amount.
    WriteBrackets(out, fines.payableBrackets, fines.valuePerSquareMetre);
    out.line(fines.payableFine, MinimumMark(fines.payableAtMinimum));

    out.lines({u"", u"ΕΤΗΣΙΟ ΠΡΟΣΤΙΜΟ ΔΙΑΤΗΡΗΣΗΣ :"});
    // The annual brackets are filled only beside a special contribution; otherwise the tenth of
    // the adjusted value is shown.
    if (fines.specialContribution) {
        WriteBrackets(out, fines.annualBrackets, fines.valuePerSquareMetre);
    } else {
        out.write(fines.adjustedValue, annualFineText);
    }
    out.line(fines.annualFine, MinimumMark(fines.annualAtMinimum));
}

}  // namespace

void WriteLawSheet(LineWriter& out, const StudyBlock& study, const LawFines& fines) {
    out.emptyLines(3);
    out.line(u"ΣΤΟΙΧΕΙΑ  ΠΡΟΣΤΙΜΩΝ  ΣΥΜΦΩΝΑ  ΜΕ  ΤΟΝ  ΝΟΜΟ  1337/83");
    out.lines({u"Π Ρ Ο Σ Ο Χ Η : ΤΑ ΠΟΣΑ ΠΟΥ ΑΝΑΦΕΡΟΝΤΑΙ ΕΙΝΑΙ ΣΕ ΔΡΑΧΜΕΣ", DashLine(Program::Fines), u""});
    WriteParticulars(out, study);
    out.lines({u"", DashLine(Program::Fines), u""});
    WriteParameters(out, study);
    out.line(DashLine(Program::Fines));
    WriteValue(out, study, fines);
    out.lines({DashLine(Program::Fines), u"", u""});
    WriteFines(out, fines);
    out.lines({u"", u"", DashLine(Program::Fines)});
}

}  // namespace zu::fines
