#pragma once

#include "core/lib/base/line_writer.h"
#include "platform/terminal.h"

namespace zu {

/// The text screen of 80 × 25 cells. Rows and columns count from 1. Writing wraps at the right edge and
/// scrolls at the bottom; a line of exactly 80 characters and its line end take one row.
class Screen : public LineWriter {
public:
    /// Fills the screen with the background colour and puts the cursor at the top left.
    void clear();
    void moveTo(int row, int column = 1);

    template <typename... Items>
    void writeAt(int row, int column, const Items&... items) {
        moveTo(row, column);
        write(items...);
    }

    template <typename... Items>
    void lineAt(int row, int column, const Items&... items) {
        moveTo(row, column);
        line(items...);
    }

    /// Blanks the first `width` columns of a row and leaves the cursor at its start.
    void blankRow(int row, int width);
    /// Takes back the last character written, also from the end of the row above.
    void eraseLast();

    void setColour(Colour foreground) { blank_.foreground = foreground; }
    void setColours(Colour foreground, Colour background) { blank_ = {u' ', foreground, background}; }

    int row() const { return frame_.cursorRow + 1; }
    int column() const override { return frame_.cursorColumn + 1; }
    const Frame& frame() const { return frame_; }

private:
    void put(TextView text) override;
    void endLine() override;
    Cell& cellAtCursor();

    Frame frame_;
    /// A blank in the colours in use.
    Cell blank_;
};

}  // namespace zu
