/*
 * Writes the particulars that head a sheet, one labelled line each, through a helper that drops
 * the label together with an empty text, so no blank entries are left.
 */
#include "dues/lib/particulars.h"

namespace zu {

void WriteParticulars(LineWriter& out, const StudyBlock& study) {
    const auto writeGiven = [&](TextView label, TextView text) {
        if (!text.empty()) out.line(label, text);
    };
    writeGiven(u"ΕΡΓΟ..................:", study.projectTitle);
    writeGiven(u"ΘΕΣΗ..................:", study.projectAddress);
    writeGiven(u"ΔΗΜΟΣ Η ΚΟΙΝΟΤΗΤΑ.....:", study.projectMunicipality);
    writeGiven(u"ΙΔΙΟΚΤΗΤΗΣ............:", study.ownerName);
    writeGiven(u"Αριθμός πρωτοκόλου....:", study.protocolNumber);
}

}  // namespace zu
