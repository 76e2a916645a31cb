#pragma once

#include "core/lib/ui/console.h"

namespace zu::guide {

/// Shows the instructions a page at a time, forwards and backwards, until their end.
void PageThroughGuide(Console& console);

}  // namespace zu::guide
