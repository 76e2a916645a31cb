#pragma once

#include <span>

#include "core/lib/office/office.h"

namespace zu::staff {

/// Reminds the user of `fileNames`, and has each archive that he names follow the deletion of an engineer.
void RenumberArchives(Office& office, std::span<const Text> fileNames, EngineerNumber deleted);

}  // namespace zu::staff
