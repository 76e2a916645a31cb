/*
 * Prints a one-page form by writing its blocks straight to the channel, from the top down:
 * building heading, title, particulars of the engineer, fixed wording, signature. The functions
 * hold no state, so the order of the calls is the order on the paper. The study goes to the
 * heading and the signature block, and the engineer's record only to the particulars.
 */
#include "permit/forms/static_declaration.h"

#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

void WriteSignatory(LineWriter& out, EngineerNumber number, const EngineerRecord& engineer) {
    // An empty address becomes 40 blanks, as wide as its field below, so `OrDots` is never handed
    // an empty one.
    const Text address = engineer.officeAddress.empty() ? Blanks(40) : engineer.officeAddress;
    // The joining blank is there even when both fields are empty, so this text has at least one
    // character.
    const Text identity = engineer.idCardNumber + u" " + engineer.idCardDate;

    out.line(u"  Ο υπογεγραμμένος ", OrDots(number, engineer.name(), 40));
    out.line(u"κεκτημένος βάσει του Νόμου της ασκήσεως του επαγγέλμ. ",
             OrDots(number, engineer.speciality, 20));
    out.line(u"κάτοικος ", OrDots(number, address, 40), u"     τηλ. ",
             OrDots(number, engineer.officePhone, 10));
    out.line(u"Αριθμός αστυνομικής ταυτότητος και χρονολογία εκδόσεως ", OrDots(number, identity, 20));
    out.line(u"Εκδούσα αρχή ", OrDots(number, engineer.issuingAuthority, 40));
    out.line(u"αύξ. αριθμός Μητρώου του Πολ. Γραφείου ", OrDots(number, engineer.planningOfficeNumber, 10));
}

// Takes no data: cases Α and Β are both printed, whatever the building is made of. The lines are
// broken by hand, some inside a word (σύμφω-/νον), so a change of wording means breaking the
// following lines anew. The two regulations are named in point 4 and again in the closing list, so
// a change to one place needs the other.
void WriteDeclaration(LineWriter& out) {
    out.lines({
        u"",
        u"                     Δ Η Λ Ω    Υ Π Ε Υ Θ Υ Ν Ω Σ",
        u"                     ----------------------------",
        u"Α) Δια την περίπτωσιν φέροντος οργανισμού εξ ωπλισμένου σκυροδέματος:",
        u"   1) Οτι κατά την σύνταξιν της μελέτης, συνεμορφώθην πλήρως προς τους",
        u"εν ισχύει κανονισμούς ωπλισμένου σκυροδέματος, ως και τον αντισεισμικόν",
        u"κανονισμόν οικοδομικών έργων",
        u"   2) Οτι αναλαμβάνω την πλήρη ευθύνην δια την ακρίβειαν των υπολογισμών",
        u"   3) Οτι κατά την εκτέλεσιν θα προβώ εις την έγκαιρον και επιμελημένην",
        u"σύνταξιν των σχεδίων λεπτομερειών.",
        u"   4) Οτι θα συμμορφωθώ πλήρως κατά την κατασκευήν προς τας διατάξεις",
        u"του κανονισμού ωπλισμένου σκυροδέματος (ΕΚΩΣ-2000) και του",
        u"αντισεισμικού κανονισμού (ΕΑΚ-2000)",
        u"   5) Οτι συνεχώς θα παρακολουθώ και θα ελέγχω την ορθήν και ακριβή",
        u"τοποθέτησιν των οπλισμών, την στατικήν επάρκειαν των ξυλοτύπων, την σύμφω-",
        u"νον προς την μελέτην από πάσης απόψεως επιμελημένην εκτέλεσιν του σκυρο-",
        u"δέματος, υπέχων πλήρη και ακεραίαν την ευθύνην επί πάντων των ζητημάτων",
        u"τούτων.",
        u"Β) Δια την περίπτωσιν φέροντος οργανισμού εξ υλικών διαφόρων του",
        u"   ωπλισμένου σκυροδέματος:",
        u"   1) Οτι συνεμορφώθην πλήρως προς τον εν ισχύει αντισεισμικόν κανονι-",
        u"      σμόν οικοδομικών έργων.",
        u"   2) Οτι αναλαμβάνω την πλήρη ευθύνην διά την ακρίβειαν των υπολογισμών.",
        u"   3) Οτι κατά την εκτέλεσιν θα προβώ εις την έγκαιρον και επιμελημένην",
        u"      σύνταξιν των σχεδίων λεπτομερειών.",
        u"",
        u"Ισχύοντες κανονισμοί",
        u"Κανονισμός Ωπλισμένου Σκυροδέματος ΕΚΩΣ2000",
        u"Αντισεισμικός Κανονισμός ΕΑΚ2000",
        u"Και όλες οι μεταγενέστερες τροποποιήσεις και συμπληρώσεις",
        u"",
    });
}

}  // namespace

void PrintStaticDeclaration(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers,
                            EngineerNumber signatory) {
    out.line(u"                                                        Σελίς 1");
    WriteBuildingHeading(out, study);
    out.lines({
        u"             Σ Τ Α Τ Ι Κ Ο Σ        Υ Π Ο Λ Ο Γ Ι Σ Μ Ο Σ",
        u"                          ΥΠΕΥΘΥΝΟΣ ΔΗΛΩΣΙΣ",
        u"                ΚΑΙ ΜΕΛΕΤΗ ΤΟΥ ΕΠΙΒΛΕΠΟΝΤΟΣ ΜΗΧΑΝΙΚΟΥ",
        u"                          ΤΩΝ ΣΤΑΤΙΚΩΝ ΕΡΓΩΝ",
        u"",
    });
    // The sentence that begins here with the engineer's name runs on into the verb that opens the
    // declaration, so nothing may come between the two calls.
    WriteSignatory(out, signatory, engineers[signatory]);
    WriteDeclaration(out);
    WriteResponsibleSignature(out, study);
    EndPrintPage(out);
}

}  // namespace zu::forms
