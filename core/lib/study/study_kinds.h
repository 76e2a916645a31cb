#pragma once

#include <array>

#include "core/lib/base/numbered_table.h"
#include "core/lib/base/text.h"

namespace zu {

/// The studies that a building permit can need. Each has a budget, a fee and engineers of its own.
enum class StudyKind {
    Architectural = 1,
    Static,
    ThermalInsulation,
    PassiveFireProtection,
    Plumbing,
    Drainage,
    Electrical,
    Lift,
    Heating,
    HeatingCosts,
    ActiveFireProtection,
    Substation,
    AirConditioning,
    Landscaping,
    Topographical,
    FuelGas,
};

template <typename Row>
using StudyKindTable = NumberedTable<Row, 16, StudyKind>;

inline constexpr auto allStudyKinds = enumeratorsBetween<StudyKind::Architectural, StudyKind::FuelGas>;

/// The kinds whose fee is a percentage of a budget: all but the topographical study.
inline constexpr auto budgetedStudyKinds = [] {
    auto kinds = enumeratorsBetween<StudyKind::Architectural, StudyKind::Topographical>;
    kinds.back() = StudyKind::FuelGas;
    return kinds;
}();

/// The installations, which share one set of fee constants.
constexpr bool IsMechanical(StudyKind kind) {
    return (kind >= StudyKind::ThermalInsulation && kind <= StudyKind::AirConditioning) ||
           kind == StudyKind::FuelGas;
}

inline constexpr StudyKindTable<TextView> studyKindNames = {{
    u"ΑΡΧΙΤΕΚΤΟΝΙΚΑ........",
    u"ΣΤΑΤΙΚΑ..............",
    u"ΘΕΡΜΟΜΟΝΩΣΗ..........",
    u"ΠΑΘ. ΠΥΡΟΠΡΟΣΤΑΣΙΑ...",
    u"ΥΔΡΑΥΛΙΚΑ............",
    u"ΑΠΟΧΕΤΕΥΣΗ...........",
    u"ΗΛΕΚΤΡΙΚΑ............",
    u"ΕΓΚΑΤ. ΑΝΕΛΚΥΣΤΗΡΑ...",
    u"ΘΕΡΜΑΝΣΗ.............",
    u"ΔΑΠΑΝΕΣ ΘΕΡΜΑΝΣΗΣ....",
    u"ΕΝΕΡ. ΠΥΡΟΠΡΟΣΤΑΣΙΑ..",
    u"ΕΓΚΑΤ. ΥΠΟΣΤΑΘΜΟΥ....",
    u"ΕΓΚΑΤ. ΚΛΙΜΑΤΙΣΜΟΥ...",
    u"ΔΙΑΜΟΡΦΩΣΗ ΑΚΑΛΥΠΤΟΥ.",
    u"ΤΟΠΟΓΡΑΦΙΚΑ..........",
    u"ΚΑΥΣΙΜΟ ΑΕΡΙΟ........",
}};

}  // namespace zu
