#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/study_block.h"

// What the cost forms and the sub-work page have in common.

namespace zu::cost {

/// The engineer who signs the forms.
struct FormEngineer {
    Text name;
    Text officeAddress;
};

/// The designer of the architectural study, unless a provisional name has been typed.
FormEngineer EngineerOfForms(const EngineerRecord& designer, TextView provisionalEngineer);

/// The owner, the engineer and the building.
void FormHeader(LineWriter& out, const StudyBlock& study, const FormEngineer& engineer);

/// The trimmed text or, when there is none, so many dots to be filled in by hand.
Text TextOrDots(TextView text, int dots);

inline constexpr TextView signaturesLine =
    u"        Ο ΙΔΙΟΚΤΗΤΗΣ                                 Ο ΜΗΧΑΝΙΚΟΣ";

}  // namespace zu::cost
