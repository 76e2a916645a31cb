/*
 * Prints the table of day-wages by area, as table 1 (α) or as table 2 when the structure is by
 * housed trades. The flag housedTradesStructure chooses the heading and also how many categories
 * are listed. Each category gives a row of rates, a row of areas with its day-wages, and a
 * separator. The day-wages are taken ready from the study, not worked out here, and WriteTotals
 * closes the page.
 */
#include "dues/table/rates_sheet.h"

#include "core/lib/study/day_wage_rates.h"
#include "core/lib/study/insurance.h"
#include "dues/table/common_lines.h"

namespace zu::table {
namespace {

constexpr int labelWidth = 26;
// The label takes 26 columns, the seven space classes 6 each and the day-wages 6 more: 26 + 42 + 6
// = 74.
constexpr int lastColumn = 74;

constexpr IkaCategoryTable<TextView> secondLabels = {{
    u"",
    u"Θέατρα Σχολεία Κοινωφ Ιδρ.",
    u"από εστεγασμένα συνεργεία ",
    u"     Νοσοκομεία Κλινικές  ",
    u"επαγγελματικές αποθήκες   ",
    u"Πλυντήρια αυτοκινήτων     ",
    u"",
    u"Ορνιθοτροφεία και συναφή  ",
    u"",
    u"",
}};

void WriteHead(LineWriter& out, const StudyBlock& study) {
    if (study.housedTradesStructure) {
        WriteHeading(out, study, u"                            Π Ι Ν Α Κ Α Σ   2");
        out.line(u"Ο πίνακας 2 προσδιορίζει τον αριθμό των ημερομισθίων εργατοτεχνιτών");
    } else {
        WriteHeading(out, study, u"                            Π Ι Ν Α Κ Α Σ   1 (α)");
        out.line(u"Ο πίνακας 1 (α) προσδιορίζει τον αριθμό των ημερομισθίων εργατοτεχνιτών");
    }
    out.lines({
        u"μη εστεγασμένων επαγγελμάτων ανά τ.μ. κτιρίου με τον οποίο υπολογίζονται",
        u"οι κατ ελάχιστον καταβλητέες ασφαλιστικές εισφορές",
        u"Ε Ι Δ Ο Σ   Κ Τ Ι Ρ Ι Ο Υ",
        u"                         PILOTIS ΥΠΟΓ ΣΤΕΓΑΣ ΗΜΙΥΠ ΠΙΣΙ ΑΚΑΛ. ΚΥΡΙΟΙ ΑΡΙΘΜΟΣ",
        u"                         ΕΛΕ.ΧΩΡ ΒΟΗΘ GARAGE ΧΩΡΟΙ ΝΕΣ  ΧΩΡΟΣ ΧΩΡΟΙ  ΗΜΕΡΟΜ.",
    });
}

void CoefficientRow(LineWriter& out, IkaCategory category, const BySpaceClass& rates) {
    out.write(categoryLabels[category]);
    // The dash fills six columns, as the picture does, so that a missing rate does not shift the
    // ones after it.
    for (const Single rate : rates) out.write(rate == 0 ? u"   -  " : Picture(u"##.##χ", rate));
    out.line();
}

void AreaRow(LineWriter& out, IkaCategory category, const BySpaceClass& rates, const DayWageRow& row) {
    out.write(Padded(secondLabels[category], labelWidth));
    for (const SpaceClass spaceClass : allSpaceClasses) {
        const Single area = row.areas[spaceClass];
        // An area is shown only where a rate applies to it. One of 120 under a dash is left blank,
        // so the row shows just the areas that have a rate above them.
        out.write(area == 0 || rates[spaceClass] == 0 ? u"      " : Picture(u"######", area));
    }
    out.line(row.dayWages == 0 ? u"" : Picture(u"######", row.dayWages));
}

void WriteTotals(LineWriter& out, const StudyBlock& study) {
    // The same figure serves the total line and the first factor of the labour cost below, so the
    // two cannot differ on the page.
    const Single totalDayWages = CountedDayWages(study);
    WriteAdditionalDayWages(out, study, lastColumn);
    // This sum stands before the deductions, so it can differ from the total number that follows
    // them.
    out.line(Picture(u"                                                            Αθροισμα", u"######",
                     study.workDayWages + study.additionalDayWages));
    WriteDeductions(out, study, lastColumn);
    out.line(u"ΣΥΝΟΛΙΚΟΣ ΑΡΙΘΜΟΣ ΗΜΕΡΟΜΙΣΘΙΩΝ (ΑΗ)                                 ",
             Picture(u"######", totalDayWages));
    // The line is left open, because WriteDateAndSignatures puts the date at its end.
    out.write(u"ΕΡΓΑΤΙΚΗ ΔΑΠΑΝΗ =", totalDayWages, u"x", study.meanDayWage, u"=", Single(LabourCost(study)),
              u"ΕΥΡΩ   ");
    WriteDateAndSignatures(out, study);
}

}  // namespace

void WriteRatesSheet(LineWriter& out, const StudyBlock& study) {
    WriteHead(out, study);
    for (const IkaCategory category : allIkaCategories) {
        // Leaves the loop and not just this category: RoofReplacement and the categories after it
        // get no rows in table 2.
        if (study.housedTradesStructure && category >= IkaCategory::RoofReplacement) break;
        // The rates depend on the study as well as on the category. Both rows take the same ones,
        // so the blanks of the area row fall under the dashes.
        const BySpaceClass& rates = DayWageRates(study, category);
        CoefficientRow(out, category, rates);
        AreaRow(out, category, rates, study.dayWageTable[category]);
        WriteSeparator(out, category);
    }
    WriteTotals(out, study);
}

}  // namespace zu::table
