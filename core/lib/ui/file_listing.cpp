#include "core/lib/ui/file_listing.h"

namespace zu {

void WriteFileListing(LineWriter& out, std::span<const Text> names) {
    for (const Text& name : names) out.write(u" ", name, nextZone);
    if (out.column() > 1) out.line();
}

}  // namespace zu
