/*
 * Paints the fixed background of the main window from coordinates in twips, which become pixels
 * only as each shape is drawn. Pens and fills come from the palette, so the drawing follows the
 * window's colours. Later shapes cover earlier ones: the buildings are filled, and the ground line
 * is drawn over their feet.
 */
#include "desk/windows/decoration.h"

#include <QPalette>

#include "desk/windows/notes.h"
#include "desk/windows/window.h"

namespace zu::desk {
namespace {

// In twips.

constexpr QLine connectingLines[] = {
    {3780, 705, 3930, 705},   {3780, 705, 3780, 2467},  {3780, 1207, 3960, 1207}, {3780, 1567, 3960, 1567},
    {3780, 2467, 3960, 2467}, {4215, 1207, 4320, 1207}, {4627, 1695, 4627, 1800},
};
constexpr Place previewFrame = {6840, 2040, 1680, 1440};
constexpr int noticeTop = 24 * rowHeight;

/// The skyline keeps low where the program's name stands above it.
constexpr Place buildings[] = {
    {5640, 900, 600, 360},
    {6240, 720, 780, 540},
    {7200, 180, 960, 1080},
};
constexpr QLine ground = {5400, 1260, 8175, 1260};
constexpr int storeyHeight = 180;
constexpr int bayWidth = 180;

void DrawLine(QPainter& painter, QLine line) {
    painter.drawLine(Pixels(line.x1()), Pixels(line.y1()), Pixels(line.x2()), Pixels(line.y2()));
}

void DrawBuilding(QPainter& painter, Place building, const QPalette& palette) {
    painter.setBrush(palette.base());
    painter.drawRect(ToQt(building));
    const QColor glass = palette.color(QPalette::Highlight).lighter(240);
    // The first building, 600 wide and 360 high, gets three windows across, at 72, 252 and 432, on
    // two storeys, at 60 and 240. Half a bay must fit beside the wall, so a window at 612 is
    // dropped.
    for (int top = 60; top < building.height; top += storeyHeight) {
        for (int left = 72; left + bayWidth / 2 < building.width; left += bayWidth) {
            painter.fillRect(ToQt(Place{building.left + left, building.top + top, 108, 84}), glass);
        }
    }
}

}  // namespace

void DrawDecoration(QPainter& painter, const QPalette& palette) {
    painter.setPen(palette.color(QPalette::Dark));
    for (const QLine line : connectingLines) DrawLine(painter, line);
    // Drawn before the buildings, whose brush stays set on the painter and would fill this frame.
    painter.drawRect(ToQt(previewFrame));

    painter.setPen(palette.color(QPalette::Highlight));
    for (const Place building : buildings) DrawBuilding(painter, building, palette);
    DrawLine(painter, ground);

    int baseline = noticeTop;
    for (const TextView line : liabilityNotice) {
        baseline += rowHeight;
        // Text is placed by its baseline, so the descent is taken off to keep the tails of letters
        // within the row.
        painter.drawText(0, Pixels(baseline) - painter.fontMetrics().descent(), ToQt(line));
    }
}

}  // namespace zu::desk
