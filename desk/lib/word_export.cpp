/*
 * Builds the whole export in memory, one CR LF line after another. The page length is checked
 * first, so an unusable number throws before any text is converted.
 */
#include "desk/lib/word_export.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/lib/base/code_page.h"

namespace zu::desk {
namespace {

constexpr BytesView lineEnd = "\r\n";

int PageLength(Single pageLines) {
    using Limits = std::numeric_limits<std::int16_t>;
    // Halves round to even in the default rounding mode, so 60.5 and 61.5 both give a page of 61
    // lines.
    const double lastLine = std::nearbyint(pageLines - 1);
    if (lastLine < Limits::min() || lastLine > Limits::max()) throw std::out_of_range("lines per page");
    return static_cast<int>(lastLine) + 1;
}

}  // namespace

Bytes WordExport(const ConvertedLines& printout, Single pageLines) {
    const int pageLength = PageLength(pageLines);
    Bytes document;
    int linesOnPage = 0;
    for (const ConvertedLine& line : printout) {
        if (line.pageBreak) {
            // With a page length of 60, a page of 57 lines gets three empty ones; a page of 63
            // gets none.
            for (; linesOnPage < pageLength; ++linesOnPage) document += lineEnd;
            linesOnPage = 0;
        }
        document.append(ToCodePage1253(line.text)).append(lineEnd);
        ++linesOnPage;
    }
    return document;
}

}  // namespace zu::desk
