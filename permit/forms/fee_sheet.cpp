/*
 * Prints one page with a numbered line of fees for each kind of study, then the out-of-seat fee,
 * the totals and the places for date and signatures. The totals come from PrintedBilledTotal and
 * are not added up from the lines in the loop.
 */
#include "permit/forms/fee_sheet.h"

#include "core/lib/ui/study_lines.h"
#include "permit/lib/billed_fees.h"

namespace zu::forms {
namespace {

// A template because the lines pass what BilledFees returns while the total passes PrintedFees.
// One picture serves both, which keeps the totals under their columns.
template <typename Columns>
Text FeeColumns(const Columns& fees) {
    return Picture(u"#############", fees.study) + Picture(u"#############", fees.supervision);
}

}  // namespace

void PrintFeeSheet(PrintChannel& out, const StudyBlock& study) {
    const PrintedFees total = PrintedBilledTotal(study);

    out.lines({
        u"     Κ Α Θ Ο Ρ Ι Σ Μ Ο Σ   Α Μ Ο Ι Β Η Σ   Μ Η Χ Α Ν Ι Κ Ο Υ",
        u"     -------------------------------------------------------",
        u"",
        u"                                ΜΕΛΕΤΗ       ΕΠΙΒΛΕΨΗ",
        u"",
    });
    for (const StudyKind kind : allStudyKinds) {
        out.line(Picture(u"##. ", NumberOf(kind)), studyKindNames[kind], FeeColumns(BilledFees(study, kind)));
        out.line();
    }
    WriteOutOfSeatFee(out, study);
    out.line(u"                   Σύνολο", FeeColumns(total));
    out.line();
    out.line(u"                   Ολικό σύνολο      ", total.total());
    out.line();
    out.line(u"Ημερομηνία ", study.applicationDate);
    out.line(u"Ο μηχανικός                                    Εγινε έλεγχος");
    out.line(u"                                               Ημερομηνία..................");
    out.line(u"                                               Ο υπάλληλος");
    EndPrintPage(out);
}

}  // namespace zu::forms
