/*
 * Turns converted lines into the plain rows of a list. A page break, which is only a flag on its
 * line by now, becomes a row of its own before that line.
 */
#include "desk/lib/preview.h"

namespace zu::desk {
namespace {

constexpr std::size_t firstLineCount = 20;
constexpr TextView pageSeparator =
    u"---------------------------------Αλλαγή σελίδας---------------------------------";

}  // namespace

std::vector<Text> PreviewLines(ConvertedLines printout, PreviewMode mode) {
    ConvertedLines shown = WithoutFinalPageBreak(std::move(printout));
    // The cut comes before separators are added: 20 lines of which two begin a page give 22 rows.
    if (mode == PreviewMode::FirstLines && shown.size() > firstLineCount) shown.resize(firstLineCount);
    std::vector<Text> lines;
    for (ConvertedLine& line : shown) {
        if (line.pageBreak) lines.emplace_back(pageSeparator);
        lines.push_back(std::move(line.text));
    }
    return lines;
}

std::vector<Text> GuideLines(const ConvertedLines& guide) {
    std::vector<Text> lines = {u""};
    for (const ConvertedLine& line : guide) lines.push_back(line.text);
    lines.insert(lines.end(), {u"", u""});
    return lines;
}

}  // namespace zu::desk
