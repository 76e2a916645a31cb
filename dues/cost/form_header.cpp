/*
 * Builds the heading that the cost forms share, with the owner, the engineer and the building.
 * EngineerOfForms chooses whose name appears, FormHeader prints it, and TextOrDots fills gaps.
 */
#include "dues/cost/form_header.h"

#include "core/lib/files/print_channel.h"

namespace zu::cost {

FormEngineer EngineerOfForms(const EngineerRecord& designer, TextView provisionalEngineer) {
    constexpr EngineerField address = &EngineerRecord::officeAddress;
    if (provisionalEngineer.empty()) return {designer.name(), WholeField(designer, address)};
    // The designer's address does not belong to a provisional name, so blanks of the same width
    // take its place.
    return {Text(provisionalEngineer), Blanks(WidthOf(address))};
}

void FormHeader(LineWriter& out, const StudyBlock& study, const FormEngineer& engineer) {
    // As wide as the labels, 13 columns, so that continuation lines stand under the values.
    constexpr TextView indent = u"             ";
    out.line(u"ΙΔΙΟΚΤΗΤΗΣ : ", study.ownerName);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", study.ownerStreet);
    const Text home = Trimmed(study.ownerDistrict) + u" " + Trimmed(study.ownerMunicipality);
    const Text taxNumber = u"        ΑΦΜ " + TextOrDots(study.ownerTaxNumber, 8);
    // The tax number stands whole beside the owner's place, or under it when the line has no room for both.
    if (Length(indent) + Length(home) + Length(taxNumber) > PrintChannel::pageWidth) {
        out.line(indent, home);
        out.line(indent, taxNumber);
    } else {
        out.line(indent, home, taxNumber);
    }
    out.line(u"ΜΗΧΑΝΙΚΟΣ  : ", engineer.name);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", engineer.officeAddress);
    out.line(u"ΟΙΚΟΔΟΜΗ   : ", study.projectTitle);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", study.projectAddress);
    out.line(indent, Trimmed(study.projectDistrict), u" ", Trimmed(study.projectMunicipality));
}

Text TextOrDots(TextView text, int dots) {
    const Text trimmed = Trimmed(text);
    // Text of blanks alone counts as missing and gives dots too.
    return trimmed.empty() ? Repeated(u'.', dots) : trimmed;
}

}  // namespace zu::cost
