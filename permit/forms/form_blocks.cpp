/*
 * Writes the headings, particulars and signature places that several forms share. The functions
 * take a LineWriter and never end a page, so each form decides for itself where its pages finish.
 * The undertaking heading is built on the work heading, so a change to the latter shows in both.
 */
#include "permit/forms/form_blocks.h"

#include "core/lib/office/dash_line.h"

namespace zu::forms {

Text SiteAddress(const StudyBlock& study) {
    return study.projectAddress + u" " + study.projectMunicipality;
}

Text OwnerAddress(const StudyBlock& study) {
    return study.ownerStreet + u" " + study.ownerMunicipality;
}

void WriteWorkHeading(LineWriter& out, const StudyBlock& study) {
    out.line(u"Εργο...... ", study.projectTitle);
    out.line(u"Διεύθυνση  ", SiteAddress(study));
    out.line(u"Ιδιοκτήτης ", study.ownerName);
}

void WriteBuildingHeading(LineWriter& out, const StudyBlock& study) {
    out.line(u"ΕΙΔΟΣ ΟΙΚΟΔΟΜΗΣ..: ", study.projectTitle);
    out.line(u"ΙΔΙΟΚΤΗΤΗΣ.......: ", study.ownerName);
    out.line(u"ΔΙΕΥΘΥΝΣΗ........: ", study.projectAddress);
    out.line(u"ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ: ", study.projectMunicipality);
}

// Leaves an empty line after the work, so the caller can go straight on with the engineer or the
// text.
void WriteUndertakingHeading(LineWriter& out, const StudyBlock& study, TextView title) {
    out.line(title);
    out.line(DashLine(Program::Forms));
    out.line();
    WriteWorkHeading(out, study);
    out.line();
}

void WriteUndersigned(LineWriter& out, const EngineerRecord& engineer) {
    out.line(u"Ο υπογράφων ", engineer.name());
    out.line(u" Ειδικότητα ", engineer.speciality);
    out.line(u"  διεύθυνση ", engineer.officeAddress);
}

void WriteUndertakingSignature(LineWriter& out, const StudyBlock& study) {
    out.line(u"                                Ημερομηνία ", study.applicationDate);
    out.line(u"                                      Ο δηλών");
}

void WriteResponsibleSignature(LineWriter& out, const StudyBlock& study) {
    out.line(u"                              Ημερομηνία ", study.applicationDate);
    out.line(u"                                 Ο ΔΗΛΩΝ");
}

// The dots depend on the engineer's number alone: someone who is named but whose particular is
// empty gets the empty text. The caller works out the particular beforehand, even when the
// engineer is nobody.
Text OrDots(EngineerNumber engineer, TextView particular, int dots) {
    return engineer == nobody ? Dots(dots) : Text(particular);
}

}  // namespace zu::forms
