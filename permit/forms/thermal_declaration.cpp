/*
 * Prints the thermal insulation declaration of one engineer as a single run of lines: building
 * heading, title, three lines about the engineer, the fixed points, signature block, end of page.
 * Only the heading, the signature block and those three lines are given data from the arguments.
 */
#include "permit/forms/thermal_declaration.h"

#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

// The wording is the same for each building and engineer. Words are hyphenated by hand at line
// ends (θερμο-/μονωτικών), so an edit has to move those breaks too.
void WriteDeclaration(LineWriter& out) {
    out.lines({
        u"",
        u"",
        u"                  Δ Η Λ Ω   Υ Π Ε Υ Θ Υ Ν Ω Σ",
        u"                  ---------------------------",
        u"",
        u"1. Κατά την σύνταξιν της μελέτης συνεμορφώθην πλήρως προς τους ισχύοντας",
        u"   Κανονισμούς Θερμομονώσεως (Π.Δ. 4-7-79 ΦΕΚ 362).",
        u"",
        u"2. Αναλαμβάνω την πλήρη ευθύνην δια την ακρίβειαν των υπολογισμών.",
        u"",
        u"3. Θα συμμορφωθώ πλήρως κατά την κατασκευήν προς τας ισχύουσας διατάξεις",
        u"   του Κανονισμού Θερμομονώσεως.",
        u"",
        u"4. Κατά την εκτέλεσιν θα προβώ εις την έγκαιρον και επιμελημένην σύνταξιν",
        u"   των σχεδίων λεπτομερειών.",
        u"",
        u"5. Συνεχώς θα παρακολουθώ και θα ελέγχω την ορθήν τοποθέτησιν των θερμο-",
        u"   μονωτικών υλικών και την επιμελημένην εκτέλεσιν όλης της εργασίας",
        u"   θερμομονώσεως.",
        u"",
        u"",
    });
}

}  // namespace

void PrintThermalDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers,
                             EngineerNumber signatory) {
    const EngineerRecord& engineer = engineers[signatory];

    WriteBuildingHeading(out, study);
    out.lines({
        u"",
        u"",
        u"              Υ Π Ε Υ Θ Υ Ν Ο Σ     Δ Η Λ Ω Σ Ι Σ",
        u"              -----------------------------------",
        u"",
        u"Μελετητού και επιβλέποντος Μηχανικού τας εργασίας ΘΕΡΜΟΜΟΝΩΣΕΩΣ",
        u"",
    });
    out.line(u"Ο υπογεγραμμένος διπλ. Μηχανικός ", OrDots(signatory, engineer.name(), 40));
    // The address goes to `OrDots` as stored, even when empty, with the same width of 40 as the
    // name.
    out.line(u"κάτοικος ", OrDots(signatory, engineer.officeAddress, 40));
    out.line(u"Βάσει του Νόμου δικαιώματος ασκήσεως επαγγέλματός μου ",
             OrDots(signatory, engineer.speciality, 20));
    WriteDeclaration(out);
    WriteResponsibleSignature(out, study);
    // Comes last, since the signature belongs on the same page.
    EndPrintPage(out);
}

}  // namespace zu::forms
