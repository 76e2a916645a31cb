/*
 * Writes a table that explains the fees of the budgeted study kinds: the cube root used as
 * divisor, the study and supervision percents, and the surcharges for work out of seat. A row is
 * begun with write() and left open until EndWithSurcharges adds the last two columns and ends the
 * line. The two programming coefficients follow below the table, even if it has no rows.
 */
#include "dues/dues/summary_analysis.h"

#include "core/lib/base/quoted_figures.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/fee_constants.h"
#include "core/lib/study/fees.h"
#include "dues/dues/wording.h"

namespace zu::dues {
namespace {

constexpr TextView to150KmSurchargeText = u"25%";
// Keeps the quoted percentage equal to the constant at compile time. The two texts below are tied
// in the same way.
static_assert(StatesFigures(to150KmSurchargeText, {to150KmSurchargePercent}));
constexpr TextView beyond150KmSurchargeText = u"50%";
static_assert(StatesFigures(beyond150KmSurchargeText, {beyond150KmSurchargePercent}));
constexpr TextView studySurchargeText = u"5%";
static_assert(StatesFigures(studySurchargeText, {outOfSeatStudySurchargePercent}));

Text RootColumn(Single root) {
    return Picture(u"#######.####", root);
}

Text PercentColumn(Single percent) {
    return Picture(u"#########.##", percent);
}

TextView SupervisionSurcharge(OutOfSeatClass distance) {
    switch (distance) {
    case OutOfSeatClass::To150Km: return to150KmSurchargeText;
    case OutOfSeatClass::Beyond150Km: return beyond150KmSurchargeText;
    default: return u"--";
    }
}

void EndWithSurcharges(LineWriter& out, const StudyKindRow& row) {
    // Study and supervision have separate distance classes, so one may carry a surcharge without
    // the other. The study has a single rate for whatever lies beyond 40 km, while supervision has
    // two.
    const TextView studySurcharge =
        row.studyOutOfSeatClass != OutOfSeatClass::Within40Km ? studySurchargeText : u"--";
    out.line(Blanks(6), studySurcharge, Blanks(8), SupervisionSurcharge(row.supervisionOutOfSeatClass));
}

}  // namespace

void WriteSummaryAnalysis(LineWriter& out, const StudyBlock& study) {
    out.lines({
        u"ΑΝΑΛΥΣΗ ΚΑΘΟΡΙΣΜΟΥ ΑΜΟΙΒΩΝ",
        u"==========================                                ΠΡΟΣΑΥΞ. ΕΚΤΟΣ ΕΔΡΑΣ",
        u"   ΕΙΔΟΣ ΜΕΛΕΤΗΣ      ΔΙΑΙΡΕΤΗΣ ΤΟΥ μ   Β1 ΜΕΛ.    Β1 ΕΠΙΒ.  ΜΕΛΕΤΗ   ΕΠΙΒΛΕΨΗ",
        DashLine(Program::Dues),
    });
    // The topographic fee follows no percent: the first page has its analysis.
    for (const StudyKind kind : budgetedStudyKinds) {
        const StudyKindRow& row = study[kind];
        if (!row.hasFee()) continue;
        // The twelve blanks equal the width of the percent picture, so the columns stay aligned
        // when one of the two fees is missing.
        out.write(studyKindNames[kind], RootColumn(row.feeCubeRoot),
                  row.studyFee != 0 ? PercentColumn(row.studyPercent) : Blanks(12),
                  row.supervisionFee != 0 ? PercentColumn(row.supervisionPercent) : Blanks(12));
        EndWithSurcharges(out, row);
        // A split static study takes a second line for the special foundation, with its own root
        // and percents. The surcharges are the same on both lines, as they come from the same row.
        if (row.feeCategory != splitStaticCategory) continue;
        out.write(u"     ΕΙΔΙΚΗ ΘΕΜΕΛΙΩΣΗ", RootColumn(study.staticSplitRoot),
                  PercentColumn(study.staticSplitStudyPercent),
                  PercentColumn(study.staticSplitSupervisionPercent));
        EndWithSurcharges(out, row);
    }
    out.line();
    out.line(u"ΣΥΝΤΕΛΕΣΤΗΣ  ΧΡΟΝΙΚΟΥ  ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΥ   B2=", study.programmingPerMille);
    out.line(u"ΣΥΝΤΕΛΕΣΤΗΣ ΠΡΟΜΕΤΡΗΣΗΣ - ΠΡΟΥΠΟΛΟΓΙΣΜΟΥ B3=", study.documentsPerMille);
    out.emptyLines(2);
}

}  // namespace zu::dues
