/*
 * Prints the fees twice, first by kind of study with the engineers' names and then gathered by
 * engineer, and closes with the grand total. EngineerRows gathers the second table before anything
 * is written, because its length decides whether that table gets a page of its own. The grand
 * total is asked of PrintedTotalFees and not summed from either table. Both tables keep 46
 * characters for the text on the left, so that the fee columns stand in the same place throughout.
 */
#include "permit/forms/fee_summary.h"

#include <algorithm>

#include "core/lib/base/quoted_figures.h"
#include "core/lib/office/dash_line.h"
#include "core/lib/study/fees.h"
#include "permit/forms/form_blocks.h"
#include "permit/lib/billed_fees.h"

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

// For a fee with another column after it: a zero fee becomes as many blanks as the picture is
// long, so that the next figure does not slide to the left.
Text FeeOrBlanks(Single fee) {
    return Padded(FeeOrNothing(fee), Length(feePicture));
}

void WriteColumnHeads(LineWriter& out, TextView heads) {
    out.line(DashLine(Program::Forms));
    out.line(heads);
    out.line(DashLine(Program::Forms));
}

/// A text in a column of `width`, each row padded to the width: what does not fit goes on under its start,
/// on the lines below, and never runs into the next column.
std::vector<Text> ColumnRows(TextView text, int width) {
    // Callers take the first row without asking whether there is one, so RowsOf has to give at
    // least one row even for an empty text.
    std::vector<Text> rows = RowsOf(text, width);
    for (Text& row : rows) row = Padded(row, width);
    return rows;
}

/// The rows of a column after its first, each under the column's start.
void WriteFurtherRows(LineWriter& out, int indent, const std::vector<Text>& rows) {
    // Starts at 1 because the caller has already written row 0 on the line that carries the fees.
    for (std::size_t row = 1; row < rows.size(); ++row) out.line(Blanks(indent), Trimmed(rows[row]));
}

void WriteFeesByKind(LineWriter& out, const StudyBlock& study, const EngineerArchive& engineers) {
    constexpr int nameIndent = 21;
    constexpr int nameWidth = 25;
    // Programming has no engineer beside it, and when its total is zero the label stands alone
    // with no figures.
    const Fees programming = ProgrammingFees(study);
    const auto nameColumn = [&](EngineerNumber engineer) {
        return ColumnRows(engineers[engineer].name(), nameWidth);
    };

    WriteColumnHeads(out, u"   Εργασίες          Ονομ/νυμο μηχ/κού            Μελέτη  Επίβλεψη    Σύνολο");
    out.line(u"ΠΡΟΓΡΑΜΜΑΤΙΣΜΟΣ + ΤΕΥΧΗ                       ",
             programming.total() != 0 ? FeeColumns(Printed(programming)) : Text());
    for (const StudyKind kind : allStudyKinds) {
        const StudyKindRow& row = study[kind];
        const auto [designer, supervisor] = row.engineerAssignment;
        const std::vector<Text> designerRows = nameColumn(designer);
        out.line(studyKindNames[kind], designerRows.front(), FeeOrNothing(row.studyFee));
        WriteFurtherRows(out, nameIndent, designerRows);
        // Each kind takes at least two lines, the designer's with the study fee and the
        // supervisor's with the supervision fee and the total. When one engineer does both, the
        // name is looked up as nobody, so that it is not repeated while the second line still
        // carries its fees.
        const std::vector<Text> supervisorRows = nameColumn(supervisor == designer ? nobody : supervisor);
        out.write(Blanks(nameIndent), supervisorRows.front());
        // The ten blanks stand where the study fee was printed on the designer's line, which is
        // the width of feePicture. The total is taken from the fees as Printed returns them, not
        // from the raw ones.
        out.line(Blanks(10), FeeOrBlanks(row.supervisionFee),
                 FeeOrNothing(Printed({row.studyFee, row.supervisionFee}).total()));
        WriteFurtherRows(out, nameIndent, supervisorRows);
    }
}

void WriteFeesByEngineer(LineWriter& out, const std::vector<EngineerRow>& rows,
                         const EngineerArchive& engineers) {
    WriteColumnHeads(out, u"Ονομ/νυμο μηχ/κού             Ειδικότητα          Μελέτη  Επίβλεψη    Σύνολο");
    // A blank parts the name from the speciality; the fees keep their own columns.
    constexpr int nameWidth = 29;
    // 29 for the name, 1 blank and 16 for the speciality make 46, the same as the indent of 21 and
    // the name of 25 in the table by kind.
    constexpr int specialityWidth = 16;
    for (const auto& [engineer, fees] : rows) {
        const std::vector<Text> names = ColumnRows(engineers[engineer].name(), nameWidth);
        const std::vector<Text> specialities = ColumnRows(engineers[engineer].speciality, specialityWidth);
        out.write(names.front(), u" ", specialities.front());
        out.line(FeeOrBlanks(fees.study), FeeOrBlanks(fees.supervision), FeeOrNothing(Printed(fees).total()));
        // Name and speciality wrap separately, so the longer of the two sets the number of lines.
        // With three rows of name and one of speciality, two more lines follow, both with an empty
        // speciality.
        for (std::size_t row = 1; row < std::max(names.size(), specialities.size()); ++row) {
            const Text name = row < names.size() ? names[row] : Text();
            const Text speciality = row < specialities.size() ? specialities[row] : Text();
            out.line(Trimmed(Padded(name, nameWidth) + u" " + speciality));
        }
    }
}

constexpr TextView outOfSeatLabel = u"ΠΡΟΣΘΕΤΗ ΑΜΟΙΒΗ ΕΚΤΟΣ ΕΔΡΑΣ (2000 Χ λ) X";
// The label quotes the figure in words of its own, so the build stops if outOfSeatFeeInLambdas
// changes and the text does not.
static_assert(StatesFigures(outOfSeatLabel, {outOfSeatFeeInLambdas}));

void WriteGrandTotal(LineWriter& out, const StudyBlock& study) {
    // The out-of-seat line appears only when there is such a fee; the dashes and the grand total
    // are written in either case.
    if (study.outOfSeatFee != 0) {
        out.line(outOfSeatLabel, study.outOfSeatCount, u"=", Picture(u"############", study.outOfSeatFee));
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
    // Six engineers still share the page with the first table, after an empty line; a seventh
    // sends the whole second table to a new page.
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
