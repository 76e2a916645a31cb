#include "desk/windows/line_list.h"

#include <QFontMetricsF>
#include <QtMath>

#include <algorithm>
#include <unordered_map>

namespace zu::desk {
namespace {

/// What the style leaves free at the two ends of a row, in pixels.
constexpr int rowMargins = 6;

/// Adds up the widths of the characters, which is far quicker than setting each line.
int WidthOfWidest(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    std::unordered_map<char16_t, double> widths;
    double widest = 0;
    for (const QString& line : lines) {
        double width = 0;
        for (const QChar character : line) {
            const auto [known, isNew] = widths.try_emplace(character.unicode());
            if (isNew) known->second = metrics.horizontalAdvance(character);
            width += known->second;
        }
        widest = std::max(widest, width);
    }
    return qCeil(widest);
}

}  // namespace

LineList::LineList(QWidget* window) : QListView(window) {
    setModel(&lines_);
    setItemDelegate(&rows_);
    setUniformItemSizes(true);
    setEditTriggers(NoEditTriggers);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(ScrollPerPixel);
}

void LineList::setStrings(const QStringList& lines) {
    rows_.size = {WidthOfWidest(lines, font()) + rowMargins, Pixels(rowHeight)};
    lines_.setStringList(lines);
    scrollToTop();
}

}  // namespace zu::desk
