#include "permit/forms/fee_summary.h"

#include "core/lib/office/dash_line.h"
#include "permit/forms/billed_fees.h"
#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

constexpr TextView feePicture = u"##########";
constexpr std::size_t engineersOnFirstPage = 6;

Text FeeColumns(const PrintedFees& fees) {
    return Picture(feePicture, fees.study) + Picture(feePicture, fees.supervision) +
           Picture(feePicture, fees.total());
}

/// For the last column of a line.
template <typename Fee>
Text FeeOrNothing(Fee fee) {
    return fee != Fee() ? Picture(feePicture, fee) : Text();
}

Text FeeOrBlanks(Single fee) {
    return Padded(FeeOrNothing(fee), Length(feePicture));
}

void WriteColumnHeads(LineWriter& out, TextView heads) {
    out.line(DashLine(Program::Forms));
    out.line(heads);
    out.line(DashLine(Program::Forms));
}

void WriteFeesByKind(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers) {
    const Fees programming = ProgrammingFees(study);
    const auto nameColumn = [&](EngineerNumber engineer) { return Fitted(engineers[engineer].name(), 25); };

    WriteColumnHeads(out, u"   Εργασίες          Ονομ/νυμο μηχ/κού            Μελέτη  Επίβλεψη    Σύνολο");
    out.line(u"ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ + ΤΕΥΧΗ                       ",
             programming.total() != 0 ? FeeColumns(Printed(programming)) : Text());
    for (const StudyKind kind : allStudyKinds) {
        const StudyKindRow& row = study[kind];
        const auto [designer, supervisor] = row.engineerAssignment;
        out.line(studyKindNames[kind], nameColumn(designer), FeeOrNothing(row.studyFee));
        out.write(Blanks(21), nameColumn(supervisor == designer ? nobody : supervisor));
        out.line(Blanks(10), FeeOrBlanks(row.supervisionFee),
                 FeeOrNothing(Printed({row.studyFee, row.supervisionFee}).total()));
    }
}

void WriteFeesByEngineer(LineWriter& out, const std::vector<EngineerRow>& rows,
                         const EngineerArchive& engineers) {
    WriteColumnHeads(out, u"Ονομ/νυμο μηχ/κού             Ειδικότητα          Μελέτη  Επίβλεψη    Σύνολο");
    for (const auto& [engineer, fees] : rows) {
        out.write(Fitted(engineers[engineer].name(), 30), Fitted(engineers[engineer].speciality, 16));
        out.line(FeeOrBlanks(fees.study), FeeOrBlanks(fees.supervision), FeeOrNothing(Printed(fees).total()));
    }
}

void WriteGrandTotal(LineWriter& out, const StudyBlock& study) {
    if (study.outOfSeatFee != 0) {
        out.line(u"ΠΡΟΣΘΕΤΗ ΑΜΟΙΒΗ ΕΚΤΟΣ ΕΔΡΑΣ (2000 Χ λ) X", study.outOfSeatCount, u"=",
                 Picture(u"############", study.outOfSeatFee));
    }
    out.line(DashLine(Program::Forms));
    out.line(u"                              ΓΕΝΙΚΟ ΣΥΝΟΛΟ   ", FeeColumns(PrintedTotalFees(study)));
}

}  // namespace

void PrintFeeSummary(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers) {
    const std::vector<EngineerRow> rows = EngineerRows(study);

    out.line(u"    Σ Υ Γ Κ E Ν Τ Ρ Ω Τ Ι Κ Ο Σ    Π Ι Ν Α Κ Α Σ     Α Μ Ο Ι Β Ω Ν");
    WriteBuildingHeading(out, study);
    WriteFeesByKind(out, study, engineers);
    if (rows.size() > engineersOnFirstPage) {
        EndPrintPage(out);
    } else {
        out.line();
    }
    WriteFeesByEngineer(out, rows, engineers);
    WriteGrandTotal(out, study);
    EndPrintPage(out);
}

}  // namespace zu::forms
