#include "desk/windows/terminal_fit.h"

#include <QFontMetricsF>
#include <QScreen>

#include <cmath>

#include "platform/terminal.h"

namespace zu::desk {
namespace {

/// A cell of the terminal as xterm measures it: the advance in whole pixels, the ascent and the descent
/// each rounded up.
QSize CellOf(int fontPixels) {
    QFont font(QString::fromLatin1(terminalTypeface.data(), qsizetype(terminalTypeface.size())));
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(fontPixels);
    const QFontMetricsF metrics(font);
    return {QFontMetrics(font).horizontalAdvance(u'M'),
            int(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()))};
}

}  // namespace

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
    } while (fontPixels > smallest && (cells.width() > room.width() || cells.height() > room.height()));
    const QSize framed = cells.grownBy(frame);
    return {
        .left = screen.left() + std::max(0, screen.width() - framed.width()) / 2,
        .top = screen.top() + std::max(0, screen.height() - framed.height()) / 2,
        .fontPixels = fontPixels,
    };
}

}  // namespace zu::desk
