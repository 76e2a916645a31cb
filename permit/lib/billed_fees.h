#pragma once

#include <vector>

#include "core/lib/study/study_block.h"

// The fees as the forms bill them: by kind of study and by engineer.

#include "core/lib/study/fees.h"

namespace zu {

/// The fees of a kind. The programming fees go with the architectural study.
Fees BilledFees(const StudyBlock& study, StudyKind kind);
/// The fees of every kind as billed and the out-of-seat fee, as their lines print them.
PrintedFees PrintedBilledTotal(const StudyBlock& study);

struct EngineerRow {
    /// The row of `nobody` gathers the fees that have not been assigned.
    EngineerNumber engineer;
    Fees fees;

    bool operator==(const EngineerRow&) const = default;
};

/// A row for each engineer who has a fee, in the order of their first fees. None holds the out-of-seat fee.
std::vector<EngineerRow> EngineerRows(const StudyBlock& study);

}  // namespace zu
