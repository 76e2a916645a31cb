/*
 * Prints a study's budget and fees as a page of text, followed by the analysis behind the fees.
 * PrintFeeSheet sets the order and decides which blocks appear, while the helpers each write one
 * block to the shared line writer and read the study without changing it. Amounts go through
 * fixed-width pictures, and blanks of the same width stand in for missing ones where a later
 * column depends on them. Once the first page has ended, control either returns or goes on to the
 * detailed or the summary analysis.
 */
#include "dues/dues/fee_sheet.h"

#include <algorithm>

#include "core/lib/base/quoted_figures.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/budgets.h"
#include "core/lib/study/fees.h"
#include "core/lib/ui/study_lines.h"
#include "dues/dues/detailed_analysis.h"
#include "dues/dues/fee_figures.h"
#include "dues/dues/summary_analysis.h"
#include "dues/dues/topography_analysis.h"
#include "dues/dues/wording.h"
#include "dues/lib/particulars.h"

namespace zu::dues {
namespace {

void WritePrices(LineWriter& out, const StudyBlock& study) {
    out.line(u"ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΜΕ ΒΑΣΗ ΤΟ ΕΜΒΑΔΟΝ                     ΠΡΟΓΡΑΜΜΑ  ", ProgramWord(study));
    out.line(u"=================================                     Σεπτέμβριος 2004");
    out.line(u"ΕΝΙΑΙΑ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ............ΕΤΑ =", study.startingPrice);
    out.line(u"ΠΕΡΙΦΕΡΕΙΑΚΗ ΤΙΜΗ ΑΦΕΤΗΡΙΑΣ........ΤΑ =", study.regionalPrice, u"/",
             study.regionalPriceDivisor);
    out.line(u"ΤΙΜΗ ΖΩΝΗΣ........................ΤΖ =", study.zonePrice);
    out.line(u"ΣΥΝΤΕΛEΣTHΣ ΖΩΝΗΣ.................ΣΖ =", study.zoneCoefficient);
    constexpr TextView reductionLine = u"ΜΕΙΩΤΙΚΟΣ ΣΥΝΤΕΛΕΣΤΗΣ ΠΡΟΥΠΟΛΟΓΙΣΜΟΥ = 0.60";
    // Ties the 0.60 in the text to the coefficient at compile time, so that neither can be changed
    // alone.
    static_assert(StatesFigures(reductionLine, {reductionCoefficient}));
    if (study.reductionApplies) out.line(reductionLine);
}

void WriteAreaTable(LineWriter& out, const StudyBlock& study) {
    constexpr TextView areaPicture = u"########.##";
    constexpr TextView budgetPicture = u"##########";
    out.lines({Dashes(61), u"AA        ΕΙΔΟΣ               K         E          Π", Dashes(61)});
    for (const SpaceKind kind : allSpaceKinds) {
        const auto& [coefficient, area, budget] = study[kind];
        // The same condition as in ComputeAreaTotals, so that the total line adds up just the rows
        // printed here.
        if (budget == 0) continue;
        // The additional budget has no area, and its longer name takes up most of that column.
        out.line(study.spaceUseNames[kind], coefficient != 0 ? Picture(u"#.####", coefficient) : Blanks(6),
                 area != 0 ? Picture(areaPicture, area) : Blanks(2), Picture(budgetPicture, budget));
    }
    const AreaTotals totals = ComputeAreaTotals(study);
    out.line(u"                           ---------------------------");
    out.line(Picture(u"                           ΣΥΝΟΛΟ", areaPicture, totals.area),
             Picture(budgetPicture, totals.budget));
    out.line();
    if (study.openSpaceArea != 0) {
        out.line(u"Για τον προυπολογισμό ακαλύπτου ελήφθησαν υπόψιν", study.openSpaceArea, u"m2");
    }
    out.line();
}

void WriteBudgetLines(LineWriter& out, const StudyBlock& study) {
    const auto budget = [&](TextView label, Single amount) {
        out.line(Picture(label, u"#########", amount), CurrencyLabel(study));
    };
    const bool changeOfUse = study.specialCase == SpecialCase::ChangeOfUse;
    if (changeOfUse) {
        if (study.modificationBudget != 0) {
            budget(u"                  ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΕΡΓΑΣΙΩΝ ΔΙΑΡΥΘΜΙΣΕΩΝ=", study.modificationBudget);
        }
        budget(u"ΓΙΑ ΤΟΝ ΠΡΟΣΔΙΟΡΙΣΜΟ ΤΩΝ ΑΜΟΙΒΩΝ ΕΛΗΦΘΗ ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ=", BudgetWithModification(study));
        // For a change of use, study.budget holds the difference between the two uses, as the
        // label says. The budget that the fees are based on is the one on the line above, from
        // BudgetWithModification.
        budget(u"          ΔΙΑΦΟΡΑ ΠΡΟΥΠΟΛΟΓΙΣΜΩΝ ΠΑΛΑΙΑΣ ΑΠΟ ΝΕΑ ΧΡΗΣΗ=", study.budget);
    } else if (study.specialCase == SpecialCase::ModificationSameArea && study.modificationBudget != 0) {
        budget(u"                   ΠΡΟΥΠΟΛΟΓΙΣΜΟΣ ΤΡΟΠΟΠΟΙΗΣΗΣ ΜΕΛΕΤΗΣ=", study.modificationBudget);
    }
    out.line(u"                                                       ===---=== ---");
    if (changeOfUse) {
        out.line(u"Αμοιβή αρχιτεκτονικής μελέτης παλαιάς χρήσης =", study.oldUseArchitectFee, u"(συνολικά)");
        out.line();
    }
}

// The order of the tests decides which name wins. A modification is named before a demolition, and
// a demolition before the remaining special cases, so a survey that is also marked as a demolition
// prints ΚΑΤΕΔΑΦΙΣΗ. The building kind is the fallback.
TextView KindOfWork(const StudyBlock& study) {
    if (study.specialCase == SpecialCase::ModificationSameArea ||
        study.specialCase == SpecialCase::ModificationMoreArea) {
        return u"ΤΡΟΠ. ΜΕΛΕΤΗΣ";
    }
    if (study.demolition) return u"ΚΑΤΕΔΑΦΙΣΗ";
    switch (study.specialCase) {
    case SpecialCase::Survey: return u"ΑΠΟΤΥΠΩΣΗ";
    case SpecialCase::ChangeOfUse: return u"ΑΛΛ. ΧΡΗΣΗΣ";
    case SpecialCase::LegalisationBefore1955: return u"ΝΟΜΙΜΟΠΟΙΗΣΗ";
    default: return BuildingKindName(study.buildingKind);
    }
}

void WriteFeeHeading(LineWriter& out, const StudyBlock& study) {
    out.lines({u"ΚΑΘΟΡΙΣΜΟΣ ΑΜΟΙΒΩΝ", u"=================="});
    out.write(u"Είδος οικοδομής:", KindOfWork(study), u"    Συντελεστής λ=", study.lambda);
    // The heading line is still open here, since it was begun with write(). The seismic answer
    // joins it when the static study has a fee, and the closing out.line() ends it in both cases.
    if (study[StudyKind::Static].studyFee != 0) {
        out.write(u"   ΕΛΕΓΧΟΣ ΣΕ ΣΕΙΣΜΟ:", YesNo(study.seismicCheck));
    }
    out.line();
}

// Twelve positions wide. BudgetColumn has to match this width, or the fee columns after it would
// shift.
template <typename Amount>
Text Column(Amount amount) {
    return Picture(u"############", amount);
}

Text BudgetColumn(const StudyBlock& study, StudyKind kind) {
    const StudyKindRow& row = study[kind];
    // The replacement texts keep the column's twelve positions: twelve blanks here, and two blanks
    // with ten letters for the change of use below.
    if (row.kindBudget == 0) return Blanks(12);
    if (kind == StudyKind::Architectural && study.specialCase == SpecialCase::ChangeOfUse) {
        return u"  ΣΥΝΔΙΑΣΜΟΣ";
    }
    // "3.4" is two columns wider than the other categories.
    return row.feeCategory == splitStaticCategory ? Picture(u"##########", row.kindBudget)
                                                  : Column(row.kindBudget);
}

void WriteFeeTable(LineWriter& out, const StudyBlock& study) {
    out.lines({DashLine(Program::Dues),
               u"   ΕΙΔΟΣ ΜΕΛΕΤΗΣ     KAT.     ΠΡΟΥΠΟΛ.     ΜΕΛΕΤΗ     ΕΠΙΒΛΕΨΗ     ΣΥΝΟΛΟ",
               DashLine(Program::Dues)});
    // Programming is not one of the study kinds: it has its own base and no category, so its row
    // is written apart from the loop.
    if (ProgrammingFees(study).total() != 0) {
        out.line(u"ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ + ΤΕΥΧΗ ", Column(study.programmingBase),
                 Column(study.programmingStudyFee), Column(study.programmingSupervisionFee),
                 Column(Printed(ProgrammingFees(study)).total()));
    }
    for (const StudyKind kind : allStudyKinds) {
        const StudyKindRow& row = study[kind];
        // The fee decides whether a row appears. A kind that has a budget but no fee is left out.
        if (!row.hasFee()) continue;
        // The row's total is taken from the Printed form of the two fees and not from their raw
        // sum, so that it agrees with the figures printed beside it.
        out.line(studyKindNames[kind], row.feeCategory != 0 ? PlainNumber(row.feeCategory) : Blanks(3),
                 BudgetColumn(study, kind), Column(row.studyFee), Column(row.supervisionFee),
                 Column(Printed({row.studyFee, row.supervisionFee}).total()));
    }
    WriteOutOfSeatFee(out, study);
    const PrintedFees totals = PrintedTotalFees(study);
    out.line(u"                              ------------------------------------------");
    out.line(u"                              ΣΥΝΟΛΟ", Column(totals.study), Column(totals.supervision),
             Column(totals.total()));
}

/// The topographic fee has its analysis on the first page; the others follow from percents.
bool HasFeesByPercent(const StudyBlock& study) {
    // Programming fees alone are enough to call for an analysis. A study with nothing but a
    // topographic fee gives false, and its sheet ends after the first page.
    return ProgrammingFees(study).total() != 0 ||
           std::ranges::any_of(budgetedStudyKinds, [&](StudyKind kind) { return study[kind].hasFee(); });
}

}  // namespace

void PrintFeeSheet(PrintChannel& out, const StudyBlock& study, FeeSheetForm form) {
    WriteParticulars(out, study);
    out.line();
    // Without an area budget the area table would have no rows, so the prices and the table are
    // left out together.
    if (study.areaBudget != 0) {
        WritePrices(out, study);
        WriteAreaTable(out, study);
    }
    WriteBudgetLines(out, study);
    WriteFeeHeading(out, study);
    WriteFeeTable(out, study);
    // Has to come before EndPrintPage, because this analysis belongs to the first page.
    if (study[StudyKind::Topographical].studyFee != 0) WriteTopographyAnalysis(out, study, form);
    EndPrintPage(out);

    // The one fee of a demolition follows no formula.
    if (study.demolition || !HasFeesByPercent(study)) return;
    if (form == FeeSheetForm::Detailed) {
        PrintDetailedAnalysis(out, study);
    } else {
        // This function gets the channel as a plain LineWriter and just writes lines, so the page
        // is ejected here.
        WriteSummaryAnalysis(out, study);
        out.formFeed();  // nothing follows, so there is no paper to wait for
    }
}

}  // namespace zu::dues
