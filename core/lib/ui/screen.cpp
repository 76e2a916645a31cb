#include "core/lib/ui/screen.h"

#include <algorithm>

namespace zu {

void Screen::clear() {
    for (auto& cells : frame_.cells) cells.fill(blank_);
    moveTo(1);
}

void Screen::moveTo(int row, int column) {
    frame_.cursorRow = std::clamp(row, 1, Frame::rows) - 1;
    frame_.cursorColumn = std::clamp(column, 1, Frame::columns) - 1;
}

void Screen::blankRow(int row, int width) {
    writeAt(row, 1, Blanks(width));
    moveTo(row);
}

void Screen::eraseLast() {
    if (frame_.cursorColumn > 0) {
        --frame_.cursorColumn;
    } else if (frame_.cursorRow > 0) {
        moveTo(row() - 1, Frame::columns);
    }
    cellAtCursor() = blank_;
}

void Screen::put(TextView text) {
    for (const char16_t character : text) {
        if (frame_.cursorColumn == Frame::columns) endLine();
        cellAtCursor() = {character, blank_.foreground, blank_.background};
        ++frame_.cursorColumn;
    }
}

void Screen::endLine() {
    if (row() == Frame::rows) {
        std::shift_left(frame_.cells.begin(), frame_.cells.end(), 1);
        frame_.cells.back().fill(blank_);
    }
    moveTo(row() + 1);
}

Cell& Screen::cellAtCursor() {
    return frame_
        .cells[static_cast<std::size_t>(frame_.cursorRow)][static_cast<std::size_t>(frame_.cursorColumn)];
}

}  // namespace zu
