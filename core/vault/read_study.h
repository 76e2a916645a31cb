#pragma once

#include "core/lib/office/office.h"

namespace zu::vault {

/// Replaces the current study by a saved one, and asks for what an older slot lacks.
void ReadStudy(Office& office, bool justSaved);

}  // namespace zu::vault
