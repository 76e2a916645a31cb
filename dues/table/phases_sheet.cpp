/*
 * Prints table 1 (β) line by line: the title and column heads, two rows and a separator for each
 * category, then the totals, the additions and deductions, and the signatures. The shares come
 * from phaseShares and the day-wages from the study, which is only read. The column positions rest
 * on the fixed widths of labels and pictures, so a change to one of them shifts the rows against
 * each other.
 */
#include "dues/table/phases_sheet.h"

#include "core/lib/study/day_wage_rates.h"
#include "dues/table/common_lines.h"
#include "dues/table/phase_split.h"

namespace zu::table {
namespace {

constexpr int labelWidth = 25;
// A label of 25 columns and six phases of 8 columns each end in column 73. The labels of the share
// rows are 26 wide, so there the sign χ falls in column 74 and the last digit of a share stands
// above the last digit of the amount.
constexpr int lastColumn = 73;

struct CategoryLines {
    TextView secondLabel;
    /// The whole first line of a category that does not go through every phase.
    TextView fixedShares;
};

// The fixed lines repeat as text the figures of phaseShares, such as 0.82 and 0.18, and must be
// changed together with them. Being whole lines, they carry the category label too.
constexpr IkaCategoryTable<CategoryLines> categoryLines = {{{
    {u"                         "},
    {u"Θέατρα Σχολεία Κοινωφ Ιδρ"},
    {u"από εστεγασμένα συνεργεία"},
    {u"     Νοσοκομεία Κλινικές "},
    {u"επαγγελματικές αποθήκες  "},
    {u"Πλυντήρια αυτοκινήτων    "},
    {u"", u"Πολυόροφα κτίρια Πάρκινγκ    0.82x                                   0.18x"},
    {u"Ορνιθοτροφεία και συναφή ",
     u"Γεωργ. αποθήκ Κτηνοτροφεία   0.83x                                   0.17x"},
    {u"", u"Αντικατάσταση στέγης                                                 1.00x"},
    {u"                         ",
     u"Κατεδαφίσεις μηχανικά μέσα                                           1.00x"},
}}};

void PhaseShareRow(LineWriter& out, IkaCategory category) {
    if (const TextView fixed = categoryLines[category].fixedShares; !fixed.empty()) return out.line(fixed);
    out.write(categoryLabels[category]);
    for (const Single share : phaseShares[category]) out.write(Picture(u"####.##χ", share));
    out.line();
}

/// Under each share stands what it multiplies: all the day-wages of the category.
void PhaseSplitRow(LineWriter& out, IkaCategory category, Single dayWages) {
    const TextView label = categoryLines[category].secondLabel;
    // A category without day-wages still takes its second line, with the label alone.
    if (dayWages == 0) return out.line(label);
    out.write(Padded(label, labelWidth));
    for (const Single share : phaseShares[category]) {
        // The amount is the undivided one: 100 day-wages in the category with 0.82 and 0.18 print
        // 100 under both, and blanks under the four phases between.
        out.write(share == 0 ? Blanks(8) : Picture(u"########", dayWages));
    }
    out.line();
}

}  // namespace

void WritePhasesSheet(LineWriter& out, const StudyBlock& study) {
    WriteHeading(out, study, u"                            Π Ι Ν Α Κ Α Σ   1 (β)");
    out.lines({
        u"Ο πίνακας 1 (β) προσδιορίζει την κατανομή του συνολικού αριθμού",
        u"των ημερομισθίων σε ενδιάμεσες κατασκευαστικές φάσεις",
        u"Ε Ι Δ Ο Σ   Κ Τ Ι Ρ Ι Ο Υ",
        u"                           ΕΚΣΚΑΦΗ          ΕΠΙΧΡΙ                  ΛΟΙΠΕΣ",
        u"                           ΣΚΕΛΕΤΟΣ ΤΟΙΧΟΙ  ΣΜΑΤΑ   ΔΑΠΕΔΑ  ΧΡΩΜΑΤΑ ΕΡΓΑΣΙΕΣ",
    });
    for (const IkaCategory category : allIkaCategories) {
        PhaseShareRow(out, category);
        PhaseSplitRow(out, category, study.dayWageTable[category].dayWages);
        WriteSeparator(out, category);
    }
    // This label is 25 columns wide like labelWidth, which brings the totals under the amounts of
    // the rows. The totals are the divided and rounded day-wages, not sums of the figures printed
    // above them.
    out.write(u"Σύνολο ημερομισθίων      ");
    for (const Single total : PhaseTotals(study)) out.write(Picture(u"########", total));
    out.line();
    WriteAdditionalDayWages(out, study, lastColumn);
    WriteDeductions(out, study, lastColumn);
    out.line();
    out.write(Blanks(47));
    WriteDateAndSignatures(out, study);
}

}  // namespace zu::table
