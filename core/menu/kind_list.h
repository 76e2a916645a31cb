#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/study/study_block.h"
#include "core/lib/ui/study_lines.h"

namespace zu::menu {

/// Lists the kinds that have a budget, each followed by what `writeValues` adds. The number of the
/// topographical study, which has none, leads back instead.
void WriteKindList(LineWriter& out, auto writeValues) {
    for (const StudyKind kind : allStudyKinds) {
        if (kind == StudyKind::Topographical) {
            out.write(u" 15 Επιστροφή");
        } else {
            out.write(KindLabel(kind));
            writeValues(kind);
        }
        out.line();
    }
    out.line(u" <ENTER>=Επιστροφή στο κεντρικό MENU");
}

inline constexpr TextView kindListWayBack = u"15";

}  // namespace zu::menu
