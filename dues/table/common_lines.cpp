/*
 * Writes the lines that frame a table of day wages: heading, separators, additions, deductions,
 * date and signatures. Each function writes straight to the given writer and keeps no state, so
 * the caller sets the order. The lines with an amount take the table's last column from the caller
 * and align to it.
 */
#include "dues/table/common_lines.h"

#include "core/lib/office/dash_line.h"
#include "core/lib/study/insurance.h"

namespace zu::table {
namespace {

// Pads the label so that the picture ends in the last column: with 78 columns and a picture of 6,
// the label gets 72. The dashes for 0 are 6 wide, like the picture of the deductions.
void WriteAmount(LineWriter& out, TextView label, TextView picture, Single dayWages, int lastColumn) {
    out.line(Padded(label, lastColumn - Length(picture)),
             dayWages != 0 ? Picture(picture, dayWages) : u"   ---");
}

}  // namespace

void WriteHeading(LineWriter& out, const StudyBlock& study, TextView title) {
    out.line(title);
    out.line(u"ΝΟΜΟΣ:", Padded(study.prefecture, 18), u"ΕΡΓΟ:", study.projectTitle);
    // An office of more than 12 characters, printed whole, moves the address on to keep a blank before it.
    out.line(u"ΠΟΛΕΟΔΟΜΙΑ:", Padded(study.planningOffice, 12), u" ", u"ΔΙΕΥΘΥΝΣΗ:", study.projectAddress);
    out.line(u"                        ΔΗΜΟΣ ή ΚΟΙΝΟΤΗΤΑ:", study.projectMunicipality);
    out.line(u"                    ΙΔΙΟΚΤΗΤΗΣ:", study.ownerName);
}

// Relies on the order of the categories: from RoofReplacement on, no separator is written.
void WriteSeparator(LineWriter& out, IkaCategory category) {
    if (category == IkaCategory::OfficesAndShops) {
        out.line(u"Ναοί Αρτοποιία Ρ/Τ σταθμοί--------------------------------------------------");
    } else if (category < IkaCategory::RoofReplacement) {
        out.line(DashLine(Program::Table));
    }
}

void WriteAdditionalDayWages(LineWriter& out, const StudyBlock& study, int lastColumn) {
    // Without additions the closing rule is left out too.
    if (study.additionalDayWages == 0) return;
    WriteAmount(out, u"Πρόσθετα ημερομίσθια από συμπληρωματικό αναλυτικό προυπολογισμό", u"########",
                study.additionalDayWages, lastColumn);
    out.line(DashLine(Program::Table));
}

// Unlike the additions, these lines are written even when nothing is deducted, with dashes for the
// amount.
void WriteDeductions(LineWriter& out, const StudyBlock& study, int lastColumn) {
    out.line(u"Αφαιρούνται ημερομίσθια από μη εκτελούμενες εργασίες στις");
    WriteAmount(out, u"πλευρές του κτιρίου που εφάπτονται σε υπάρχοντα κτίρια", u"######",
                study.dayWagesDeducted, lastColumn);
    out.line(u"Αφαιρούνται τα 2/3 των ημερομισθίων που αντιστοιχούν στις εκσκαφές");
    out.line(u"και στον φέροντα οργανισμό (μόνον για ισόγειες κατοικίες χωρίς");
    WriteAmount(out, u"φέρουσα κατασκευή από ωπλισμένο σκυρόδεμα)", u"######", FifthDeduction(study),
                lastColumn);
}

void WriteDateAndSignatures(LineWriter& out, const StudyBlock& study) {
    // Dots hold the place of a missing date.
    out.line(u"Ημερομηνία ", study.applicationDate.empty() ? u"................" : study.applicationDate);
    out.line(u"                        Ο ΣΥΝΤΑΞΑΣ                    Ο ΠΡΟΙΣΤΑΜΕΝΟΣ");
}

}  // namespace zu::table
