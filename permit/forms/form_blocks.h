#pragma once

#include "core/lib/base/line_writer.h"
#include "core/lib/files/engineer_archive.h"
#include "core/lib/study/study_block.h"

// What several forms have in common.

namespace zu::forms {

/// The street and the municipality of the work, and those of its owner.
Text SiteAddress(const StudyBlock& study);
Text OwnerAddress(const StudyBlock& study);

/// The work, its address and its owner, above the declarations of assignment and of undertaking.
void WriteWorkHeading(LineWriter& out, const StudyBlock& study);
/// The same in capitals, above the responsible declarations and the summary of fees.
void WriteBuildingHeading(LineWriter& out, const StudyBlock& study);

/// A declaration of undertaking: its heading, who undertakes, and the place for the signature.
void WriteUndertakingHeading(LineWriter& out, const StudyBlock& study, TextView title);
void WriteUndersigned(LineWriter& out, const EngineerRecord& engineer);
void WriteUndertakingSignature(LineWriter& out, const StudyBlock& study);

/// The place for the signature under a responsible declaration.
void WriteResponsibleSignature(LineWriter& out, const StudyBlock& study);

/// A form that has been chosen is printed once, unless two copies are asked for.
constexpr int PrintedCopies(int asked) {
    return asked == 2 ? 2 : 1;
}

inline Text Dots(int count) {
    return Repeated(u'.', count);
}

/// A particular of an engineer or, where nobody has been named, so many dots to write on.
Text OrDots(EngineerNumber engineer, TextView particular, int dots);

}  // namespace zu::forms
