#pragma once

#include "core/lib/office/office.h"

namespace zu::intro {

/// Finishes a deletion of an engineer that the suite was stopped in, and tells the user. Returns false
/// when it cannot be finished: the suite must then end, so that no study goes into an archive that does
/// not yet follow the engineers' file.
bool FinishUnfinishedDeletion(Office& office);

}  // namespace zu::intro
