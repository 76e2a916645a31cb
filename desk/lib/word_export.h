#pragma once

#include "core/lib/base/single.h"
#include "desk/lib/line_conversion.h"

namespace zu::desk {

inline constexpr TextView exportFileName = u"VU-DOVU.DOC";

/// The printout as plain text in code page 1253. In place of a form feed, empty lines fill the page up
/// to `pageLines`, the lines of one page of the word processor. An absurd number of them throws.
Bytes WordExport(const ConvertedLines& printout, Single pageLines);

}  // namespace zu::desk
