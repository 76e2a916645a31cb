#pragma once

#include <functional>
#include <vector>

#include "desk/lib/line_conversion.h"
#include "desk/lib/paper.h"

namespace zu::desk {

/// In points. The height of a line is the same in every font, so a page holds the same lines in all.
struct Typeface {
    int size;
    int lineHeight;
    bool boldItalic;

    bool operator==(const Typeface&) const = default;
};

/// Six lines to the inch, as on the line printers for which the forms are laid out.
inline constexpr Typeface bodyTypeface = {.size = 11, .lineHeight = 12, .boldItalic = false};
inline constexpr Typeface titleTypeface = {.size = 15, .lineHeight = 17, .boldItalic = true};

struct PrintedLine {
    Text text;
    Typeface typeface = bodyTypeface;
};

using Page = std::vector<PrintedLine>;
using Pages = std::vector<Page>;

/// The lines at the top of every page.
Page PrintHeader(Paper paper);

/// The suite's printout: a new page at every form feed.
Pages PrintoutPages(ConvertedLines printout, Paper paper);

/// The instructions, under a title block and on numbered pages.
Pages GuidePages(const ConvertedLines& guide, Paper paper);

/// The part of a sheet of paper that is printed on.
struct PrintArea {
    /// In points.
    int height;
    std::function<bool(const PrintedLine&)> isWideEnoughFor;
};

/// So that no text is cut off, a line that is too wide goes on in the next line, and a page that is too
/// long on a new page under the header.
Pages FitToPaper(const Pages& pages, Paper paper, const PrintArea& area);

}  // namespace zu::desk
