#include "core/lib/ui/study_lines.h"

#include "core/lib/base/number_form.h"

namespace zu {

Text ItemNumber(int number) {
    return Picture(u"### ", number);
}

Text KindLabel(StudyKind kind) {
    return ItemNumber(NumberOf(kind)) + Text(studyKindNames[kind]);
}

void WriteOutOfSeatFee(LineWriter& out, const StudyBlock& study) {
    if (study.outOfSeatCount < 1) return;
    const TextView label = study.outOfSeatCount == 1 ? u"ΜΕΛΕΤΗΤΗΣ ΕΚΤΟΣ ΕΔΡΑΣ : ΠΡΟΣΘ. ΑΜΟΙΒΗ="
                                                     : u"ΜΕΛΕΤΗΤΕΣ ΕΚΤΟΣ ΕΔΡΑΣ : ΠΡΟΣΘ. ΑΜΟΙΒΗ=";
    out.line(study.outOfSeatCount, label, Picture(u"#######", study.outOfSeatFee));
}

}  // namespace zu
