#include "desk/windows/terminal_fit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QRawFont>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "platform/terminal.h"

namespace zu::desk {
namespace {

/// A cell of the terminal as xterm measures it: the advance in whole pixels, the ascent and the descent
/// each rounded up.
QSize CellOf(int fontPixels) {
    const QFont font = TerminalFont(fontPixels);
    const QFontMetricsF metrics(font);
    return {QFontMetrics(font).horizontalAdvance(u'M'),
            int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()))};
}

/// How much of a cell a box-drawing line must span, down and across: all of it (1), half of it (2), or
/// any part (0).
struct Span {
    char16_t line;
    int down;
    int across;
};

/// The lines that xterm draws from the font as it finds them, and how it measures them.
constexpr Span boxLines[] = {
    {u'─', 0, 1}, {u'│', 1, 0}, {u'┌', 2, 2}, {u'┐', 2, 2}, {u'└', 2, 2}, {u'┘', 2, 2},
    {u'├', 1, 2}, {u'┤', 1, 2}, {u'┬', 2, 1}, {u'┴', 2, 1}, {u'┼', 1, 1},
};

/// Whether xterm shows the font's own glyphs for the line-drawing characters of the VT100. Once one of the
/// font's lines leaves a gap in its cell, xterm draws them all in lines of its own, and so also the π, ≤,
/// ≥ and ≠ of that set, small and below the line. It renders the lines with the font's own hinting, and
/// holds them against the line spacing that the font states.
bool DrawsTheFontsLines(int fontPixels) {
    QFont font = TerminalFont(fontPixels);
    const int lineHeight = qRound(QFontMetricsF(font).lineSpacing());
    const int cellWidth = CellOf(fontPixels).width();
    font.setHintingPreference(QFont::PreferFullHinting);
    const QRawFont raw = QRawFont::fromFont(font);
    return std::ranges::none_of(boxLines, [&](const Span& span) {
        const auto [line, down, across] = span;
        const QList<quint32> glyph = raw.glyphIndexesForString(QString(QChar(line)));
        const QSize drawn = raw.alphaMapForGlyph(glyph.front(), QRawFont::PixelAntialiasing).size();
        return (down && drawn.height() * down < lineHeight) || (across && drawn.width() * across < cellWidth);
    });
}

}  // namespace

QFont TerminalFont(int fontPixels) {
    QFont font(QString::fromLatin1(terminalTypeface.data(), qsizetype(terminalTypeface.size())));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(fontPixels);
    return font;
}

TerminalPlacement FitTerminal(const QWidget& window) {
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect screen = window.screen()->availableGeometry();
    const QSize room = screen.marginsRemoved(frame).size();

    // A letter is never taller than its cell.
    constexpr int smallest = 6;
    int fontPixels = room.height() / Frame::rows + 1;
    QSize cells;
    do {
        --fontPixels;
        const QSize cell = CellOf(fontPixels);
        cells = {cell.width() * Frame::columns, cell.height() * Frame::rows};
    } while (fontPixels > smallest && (cells.width() > room.width() || cells.height() > room.height() ||
                                       !DrawsTheFontsLines(fontPixels)));
    const QSize framed = cells.grownBy(frame);
    return {
        .left = screen.left() + std::max(0, screen.width() - framed.width()) / 2,
        .top = screen.top() + std::max(0, screen.height() - framed.height()) / 2,
        .fontPixels = fontPixels,
    };
}

}  // namespace zu::desk
