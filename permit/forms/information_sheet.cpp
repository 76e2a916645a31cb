/*
 * Prints the information sheet on one page per copy: the owner's particulars, then those of the
 * study's author, then the work. The owner and the work come from the study block, while the
 * author is looked up in the archive under the number that AuthorOf finds in the assignments. That
 * number is found once, before the copies, so they all name the same engineer.
 */
#include "permit/forms/information_sheet.h"

#include "core/lib/files/study_slot.h"
#include "permit/forms/form_blocks.h"

namespace zu::forms {
namespace {

/// The author of the study is the first engineer whom the assignments name.
EngineerNumber AuthorOf(const StudyBlock& study) {
    // The order of the table comes first, and the designer goes before the supervisor only within
    // a row. If the first row has just supervisor 4 and the second has designer 2, the author is
    // 4. The result is nobody only when no row names anyone.
    for (const StudyKindRow& row : study.studyKindTable) {
        const auto [designer, supervisor] = row.engineerAssignment;
        if (designer != nobody) return designer;
        if (supervisor != nobody) return supervisor;
    }
    return nobody;
}

void WriteOwnerPart(LineWriter& out, const StudyBlock& study) {
    out.line(u"           ΑΡΙΘ. ΔΕΜ.│01│           │               ΠΡΟΣ");
    out.line(u"                     ├──┼──┼──┼──┼──┤    ΠΟΛΕΟΔΟΜΙΚΟ ΓΡΑΦΕΙΟ ", study.planningOffice);
    out.lines({
        u"           ΑΡΙΘ. ΔΕΛ.│02│           │",
        u"",
        u"              Π Λ Η Ρ Ο Φ Ο Ρ Ι Α Κ Α     Σ Τ Ο Ι Χ Ε Ι Α",
        u"     εκτελουμένου έργου          ( Αρθρο 30 παράγρ. 2 ν. 1642/86 )",
        u"A- ΣΤΟΙΧΕΙΑ του κυρίου, νομέα ή κατόχου ακινήτου",
        u"        ( αφορούν την επαγγελ/κή εγκατάσταση |1| ή την κατοικία; |2| )",
        u"                                    ΤΑΥΤΟΤΗΤΑ",
    });
    // Another box follows the tax number on the same line, so the number is padded to the full
    // width of its field; a short or empty one would otherwise pull the next box to the left. The
    // identity number ends its line and needs no padding.
    out.line(u"|03| Α.Φ.Μ. ", Padded(study.ownerTaxNumber, WidthOf(&StudyBlock::ownerTaxNumber)),
             u"|04| ΕΙΔΟΣ:ΑΤ  |05| ΑΡΙΘΜΟΣ: ", study.ownerIdNumber);
    out.line(u"|06| ΕΠΩΝΥΜΟ Η ΕΠΩΝΥΜΙΑ: ", study.ownerName);
    out.line(u"|07| ΟΝΟΜΑ               ΟΝΟΜΑ ΠΑΤΕΡΑ Η ΣΥΖΥΓΟΥ: ", study.ownerFatherName);
    out.line(u"|08| ΝΟΜΙΚΗ ΜΟΡΦΗ                      ΤΙΤΛΟΣ");
    out.line(u"|09| Δ/ΝΣΗ:ΟΔΟΣ ΑΡΙΘΜΟΣ: ", study.ownerStreet);
    out.line(u"                                    ΤΑΧΥΚΩΔ: ", study.ownerPostcode);
    out.line(u"|11| ΠΟΛΗ Η ΧΩΡΙΟ: ", study.ownerMunicipality);
    out.line(u"                                   ΤΗΛΕΦΩΝΟ: ", study.ownerPhone);
    out.line(u"|12| ΑΣΚΟΥΜΕΝΗ ΔΡΑΣΤΗΡΙΟΤΗΤΑ (επάγγελμα): ", study.ownerProfession);
    out.line(u"ΟΙΚΟΝ. ΕΦΟΡΙΑ φορολ. εισοδήματος του κυρίου, νομέα κ.τ.λ  |13| ΚΩΔ. ΕΦΟΡΙΑΣ");
    out.line(u"       ", study.ownerTaxOffice);
}

void WriteAuthorPart(LineWriter& out, const EngineerRecord& author) {
    using Record = EngineerRecord;
    // Takes a pointer to a member of the record, so the lines below name just the field and all of
    // them read it through WholeField in the same way.
    const auto whole = [&](EngineerField field) { return WholeField(author, field); };

    out.line(u"                                    ΤΑΥΤΟΤΗΤΑ");
    out.write(u"|21| Α.Φ.Μ. ", whole(&Record::taxRegistrationNumber), Blanks(6));
    out.line(u"|22| ΕΙΔΟΣ:ΑΤ  |23| ΑΡΙΘΜΟΣ: ", whole(&Record::idCardNumber));
    out.line(u"|24|  ΕΠΩΝΥΜΟ Η ΕΠΩΝΥΜΙΑ: ", whole(&Record::surname));
    out.line(u"|25|  ΟΝΟΜΑ.............: ", whole(&Record::firstName));
    out.line(u"  ONOMA ΠATEΡA H ΣΥΖΥΓΟΥ: ", whole(&Record::fatherName));
    out.line(u"|26| ΝΟΜΙΚΗ ΜΟΡΦΗ                 ΤΙΤΛΟΣ");
    out.line(u"|27| Δ/ΝΣΗ: ΟΔΟΣ-ΑΡΙΘΜΟΣ: ", whole(&Record::officeAddress));
    out.line(u"                                    ΤΑΧΥΚΩΔ: ", whole(&Record::postcode));
    out.line(u"|28| ΠΟΛΗ Η ΧΩΡΙΟ                  ΤΗΛΕΦΩΝΟ: ", whole(&Record::officePhone));
    out.line(u"|29| ΑΣΚΟΥΜΕΝΗ ΔΡΑΣΤΗΡΙΟΤΗΤΑ (επάγγελμα): ", whole(&Record::speciality));
    out.line(u"ΟΙΚΟΝ. ΕΦΟΡΙΑ φορ. εισοδήματος του συντάξαντος την μελέτη |31| ΚΩΔ. ΕΦΟΡΙΑΣ");
    // The office and its code share a line, and the fixed run of blanks between them carries the
    // code across to the box announced at the end of the line above.
    out.line(u"       ", whole(&Record::taxOffice), Blanks(47), whole(&Record::taxOfficeCode));
}

// Written only after the author's part, since its last line is the place where the author signs,
// beside the one for whoever certifies the sheet.
void WriteWorkPart(LineWriter& out, const StudyBlock& study) {
    out.line(u"Συνοπτική περιγραφή έργου: ", study.projectTitle);
    out.line(u"Αριθμός και ημερομηνία αδείας | Υψος προυπολογισθείσας δαπάνης του έργου");
    out.line(u"                                    ", Picture(u"###########", study.budget));
    out.line(u"Πόλη ή χωριό που εκτελείται το έργο: ", study.projectMunicipality);
    out.line(u"Δ/ΝΣΗ: ΟΔΟΣ-ΑΡΙΘΜΟΣ: ", study.projectAddress);
    out.line(u"                                    ΤΑΧΥΚΩΔ: ", study.projectPostcode);
    out.line(u"Βεβαιώνεται οτι τα πιο πάνω στοιχεία είναι ίδια");
    out.line(u"με τα αναφερόμενα στην αντίστοιχη άδεια");
    // Only the author's date is filled in, from the application; the certifying side keeps dots to
    // be completed by hand.
    out.line(u"     Ημερομηνία................              Ημερομηνία ", study.applicationDate);
    out.line(u"     Ο βεβαιών                               Ο συντάξας την μελέτη");
}

}  // namespace

void PrintInformationSheet(PrintChannel& out, const StudyBlock& study, const EngineerArchive& engineers) {
    const EngineerNumber author = AuthorOf(study);
    // Two copies are printed only when exactly 2 is asked for: 0, 1 or 5 all give a single one.
    // Each copy ends its own page.
    for (int copy = 0; copy < PrintedCopies(study.infoCopies); ++copy) {
        WriteOwnerPart(out, study);
        out.line(u"B- ΣΤΟΙΧΕΙΑ του συντάξαντος τη μελέτη του έργου");
        // With nobody as author the archive is not consulted, and the page ends after the heading
        // of part B, without the author's part or the work.
        if (author != nobody) {
            WriteAuthorPart(out, engineers[author]);
            WriteWorkPart(out, study);
        }
        EndPrintPage(out);
    }
}

}  // namespace zu::forms
