#pragma once

#include <vector>

#include "core/lib/study/study_block.h"

// The fees as the forms bill them: by kind of study, by engineer and in all.

namespace zu::forms {

struct Fees {
    Single study;
    Single supervision;

    double total() const { return study + supervision; }
    bool operator==(const Fees&) const = default;
};

Fees ProgrammingFees(const StudyBlock& study);

/// The fees of a kind. The programming fees go with the architectural study.
Fees BilledFees(const StudyBlock& study, StudyKind kind);

/// Of all the kinds. The out-of-seat fee counts as a study fee.
Fees TotalFees(const StudyBlock& study);

struct EngineerRow {
    /// The row of `nobody` gathers the fees that have not been assigned.
    EngineerNumber engineer;
    Fees fees;

    bool operator==(const EngineerRow&) const = default;
};

/// A row for each engineer who has a fee, in the order of their first fees. None holds the out-of-seat fee.
std::vector<EngineerRow> EngineerRows(const StudyBlock& study);

}  // namespace zu::forms
