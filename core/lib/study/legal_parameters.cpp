/*
 * Finds the printed Greek words for each parameter of the law. The overloads differ only in their
 * word lists, and all leave the lookup to Pick.
 */
#include "core/lib/study/legal_parameters.h"

#include <initializer_list>

namespace zu {
namespace {

// Words stand in enumerator order without Unset, whose number 0 would index before the list.
// LegalQuality::Usual is 2 and so takes words[1]. The index is unchecked, so a new enumerator
// needs its word too.
template <typename Parameter>
TextView Pick(Parameter value, std::initializer_list<TextView> words) {
    return value == Parameter::Unset ? u"" : words.begin()[NumberOf(value) - 1];
}

}  // namespace

TextView InWords(LegalUseCategory category) {
    return Pick(category, {u"ΚΑΤΗΓΟΡΙΑ -Α-", u"ΚΑΤΗΓΟΡΙΑ -Β-", u"ΚΑΤΗΓΟΡΙΑ -Γ-"});
}

TextView InWords(LegalQuality quality) {
    return Pick(quality, {u"ΑΠΛΗ", u"ΣΥΝΗΘΗΣ", u"ΠΟΛΥΤΕΛΗΣ"});
}

TextView InWords(LegalOtherBuildings buildings) {
    return Pick(buildings, {u"Ο ΙΔΙΟΚΤΗΤΗΣ ΔΕΝ ΕΧΕΙ ΚΑΝΕΝΑ ΑΛΛΟ ΚΤΙΣΜΑ ΕΚΤΟΣ ΤΟΥ ΑΥΘΑΙΡΕΤΟΥ",
                            u"Ο ΙΔΙΟΚΤΗΤΗΣ ΕΧΕΙ ΑΛΛΟ ΕΝΑ ΚΤΙΣΜΑ ΕΚΤΟΣ ΤΟΥ ΑΥΘΑΙΡΕΤΟΥ",
                            u"Ο ΙΔΙΟΚΤΗΤΗΣ ΕΧΕΙ ΠΕΡΙΣΣΟΤΕΡΑ ΤΟΥ ΕΝΟΣ ΚΤΙΣΜΑΤΑ ΕΚΤΟΣ ΤΟΥ ΑΥΘΑΙΡΕΤΟΥ"});
}

TextView InWords(LegalConstructionAge age) {
    return Pick(age, {u"ΛΙΓΟΤΕΡΟ ΑΠΟ 10 ΕΤΗ ΑΠΟ ΣΗΜΕΡΑ", u"ΠΕΡΙΣΣΟΤΕΡΟ ΑΠΟ 10 ΕΤΗ ΑΠΟ ΣΗΜΕΡΑ"});
}

TextView InWords(LegalDeclarationTime time) {
    return Pick(
        time, {u"ΜΕΤΑ ΤΙΣ 5-12-89", u"ΜΕΤΑ ΤΟΝ 1337/83 , ΠΡΟ ΤΙΣ 5-12-89", u"ΜΕ ΤΙΣ ΔΙΑΤΑΞΕΙΣ ΤΟΥ 1337/83"});
}

}  // namespace zu
