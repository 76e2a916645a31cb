#pragma once

#include <span>

#include "core/lib/base/line_writer.h"

namespace zu {

/// File names in columns, one to a print zone.
void WriteFileListing(LineWriter& out, std::span<const Text> names);

}  // namespace zu
