/*
 * Turns a typed code into a kind and its parts, applies a distance class to them, and works out
 * the count and fee of the out-of-seat designers.
 */
#include "core/menu/out_of_seat_rules.h"

#include <algorithm>
#include <cmath>

#include "core/lib/study/fees.h"

namespace zu::menu {

std::optional<KindParts> ReadOutOfSeatCode(Single code) {
    const double number = std::floor(code);
    // The 0.01 absorbs rounding: if 5.2 is held as slightly less, (5.2 - 5) * 10 comes to about
    // 1.99999 and would floor to 1, the study, instead of 2, the supervision.
    const double part = std::floor((code - number) * 10 + 0.01_s);
    if (number < 1 || number > allStudyKinds.size() || part > 2) return std::nullopt;
    const auto kind = static_cast<StudyKind>(number);
    if (kind == StudyKind::Topographical) return std::nullopt;
    return KindParts{kind, part != 2, part != 1};
}

void SetOutOfSeatClass(StudyBlock& study, KindParts parts, OutOfSeatClass distance) {
    StudyKindRow& row = study[parts.kind];
    ClearFeeAmounts(row);
    if (parts.kind == StudyKind::Architectural) study.programmingCancelled = false;
    if (parts.study) row.studyOutOfSeatClass = distance;
    if (parts.supervision) row.supervisionOutOfSeatClass = distance;
    ComputeProgrammingFee(study);
}

// Supervisions do not count, however far away they are.
int CountOutOfSeatStudies(const StudyBlock& study) {
    return static_cast<int>(std::ranges::count_if(budgetedStudyKinds, [&](StudyKind kind) {
        return study[kind].studyOutOfSeatClass != OutOfSeatClass::Within40Km;
    }));
}

void SetOutOfSeatCount(StudyBlock& study, Single engineers) {
    study.outOfSeatStudies = CountOutOfSeatStudies(study);
    study.outOfSeatCount = engineers;
    study.outOfSeatFee = OutOfSeatFee(engineers, study.lambda);
}

}  // namespace zu::menu
