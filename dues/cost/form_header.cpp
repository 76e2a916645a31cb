#include "dues/cost/form_header.h"

namespace zu::cost {

FormEngineer EngineerOfForms(const EngineerRecord& designer, TextView provisionalEngineer) {
    constexpr EngineerField address = &EngineerRecord::officeAddress;
    if (provisionalEngineer.empty()) return {designer.name(), WholeField(designer, address)};
    return {Text(provisionalEngineer), Blanks(WidthOf(address))};
}

void FormHeader(LineWriter& out, const StudyBlock& study, const FormEngineer& engineer) {
    out.line(u"ΙΔΙΟΚΤΗΤΗΣ : ", study.ownerName);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", study.ownerStreet);
    out.line(u"             ", Trimmed(study.ownerDistrict), u" ", Trimmed(study.ownerMunicipality),
             u"        ΑΦΜ ", TextOrDots(study.ownerTaxNumber, 8));
    out.line(u"ΜΗΧΑΝΙΚΟΣ  : ", engineer.name);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", engineer.officeAddress);
    out.line(u"ΟΙΚΟΔΟΜΗ   : ", study.projectTitle);
    out.line(u"ΔΙΕΥΘΥΝΣΗ  : ", study.projectAddress);
    out.line(u"             ", Trimmed(study.projectDistrict), u" ", Trimmed(study.projectMunicipality));
}

Text TextOrDots(TextView text, int dots) {
    const Text trimmed = Trimmed(text);
    return trimmed.empty() ? Repeated(u'.', dots) : trimmed;
}

}  // namespace zu::cost
