/*
 * Prints the permit application on one page: the request in two columns, then the list of
 * enclosures with room for signatures. Long names, streets, titles and addresses are first cut
 * into two parts, which go on successive lines. The enclosed studies fill a block of fixed height,
 * so that what follows it keeps its place on the form.
 */
#include "permit/forms/application.h"

#include "permit/forms/split_text.h"

namespace zu::forms {
namespace {

/// The application has two columns: the applicant on the left, the request on the right.
Text LeftColumn(TextView text = {}) {
    // Text for the right column starts after 36 characters; without an argument the left side is
    // blank.
    return Padded(text, 36);
}

void WriteRequest(LineWriter& out, const StudyBlock& study) {
    const SplitText name = SplitLongText(study.ownerName);
    const SplitText street = SplitLongText(study.ownerStreet);
    const SplitText title = SplitLongText(study.projectTitle);
    const SplitText address = SplitLongText(study.projectAddress);

    out.line(u"   Α Ι Τ Η Σ Η                    Hμερομηνία ", study.applicationDate);
    out.line(u"   -----------");
    out.line(LeftColumn(name.first), u"Προς");
    out.line(LeftColumn(name.second), u"Τη Νομαρχία  ", study.prefecture);
    out.line(LeftColumn(street.first), u"Πολ. γραφείο ", study.planningOffice);
    // Written even when it is empty, so that the lines below do not move up.
    out.line(street.second);
    // The label of 9 characters and the padding of 27 make up the 36 of LeftColumn.
    out.line(u"Συνοικία ", Padded(study.ownerDistrict, 27), u"Παρακαλώ να μου χορηγήσετε");
    out.line(u"Πόλη.... ", Padded(study.ownerMunicipality, 31), u"σύμφωνα με το νόμο την άδεια με τίτλο:");
    out.line(u"Ταχ.Κώδ. ", Padded(study.ownerPostcode, 27), title.first);
    // Both branches write one line, so the height of the request does not depend on the title's
    // length.
    if (title.isSplit()) {
        out.line(u"Αστ.Τμήμα", Padded(study.ownerPoliceDept, 27), title.second);
    } else {
        out.line(u"Αστ.Τμήμ ", study.ownerPoliceDept);
    }
    out.line(LeftColumn(), address.first);
    // The blanks are needed only to move a second part of the address to the right.
    out.line(u"Για τη χορήγηση άδειας με τίτλο:", address.isSplit() ? Blanks(14) : Text(), address.second);
    out.line(LeftColumn(title.first), title.isSplit() ? u"Oικ. Τετρ. " : u"OIKΟΔ. TETΡΑΓ. ",
             study.buildingBlock);
    out.line(LeftColumn(title.second), u"Συνοικία...... ", study.projectDistrict);
    out.line(LeftColumn(), u"Ταχυδ. Κώδικας ", study.projectPostcode);
    out.line(LeftColumn(), u"Δήμος ή κοινότ ", study.projectMunicipality);
    out.line(LeftColumn(), u"Αστυνομ. Τμήμα ", study.projectPoliceDept);
}

void WriteEnclosedStudies(LineWriter& out, const StudyBlock& study) {
    // Each kind with a fee takes one of the 7 lines and the rest stay empty: three studies leave
    // four blank lines.
    int linesToFill = 7;
    for (const StudyKind kind : allStudyKinds) {
        if (!study[kind].hasFee()) continue;
        out.line(studyKindNames[kind]);
        --linesToFill;
    }
    out.emptyLines(linesToFill);
}

}  // namespace

void PrintApplication(PrintChannel& out, const StudyBlock& study) {
    WriteRequest(out, study);
    out.lines({
        u"ΣΤΟΙΧΕΙΑ ΠΟΥ ΣΥΝΟΔΕΥΟΥΝ",
        u"ΤΗΝ ΑΙΤΗΣΗ                                       Ο Αιτών",
        u"1. Μελέτες",
    });
    WriteEnclosedStudies(out, study);
    out.lines({
        u"                                      Παράδοση - Παραλαβή άδειας",
        u"2. Εγκρίσεις                          Ημερομηνία",
        u"..................................    ................................",
        u"..................................",
        u"..................................    Ο ιδιοκτήτης....................",
        u"3. Φορολογικά                         ή ο μηχανικός...................",
        u"..................................    ο υπάλληλος Πολεοδομίας.........",
        u"..................................",
        u"..................................    Υπογραφή - Σφραγίδα",
        u"4. Διάφορα",
        u"..................................",
        u"..................................",
    });
    EndPrintPage(out);
}

}  // namespace zu::forms
