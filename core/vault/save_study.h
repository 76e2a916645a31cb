#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

enum class SaveOutcome {
    Saved,
    Declined,
    /// A study with neither title nor owner could never be found again.
    Untitled,
};

/// Saves the current study in the active archive.
SaveOutcome SaveStudy(Office& office);

}  // namespace zu::vault
