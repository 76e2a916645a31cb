#pragma once

namespace zu::desk {

/// Where a window stands on the screen, or a control in its window, in twips.
struct Place {
    int left;
    int top;
    int width;
    int height;
};

/// A twip is a fifteenth of a pixel. Everything is drawn a quarter larger than that, so that a whole line
/// of the instructions fits into its window in a legible font.
constexpr int Pixels(int twips) {
    constexpr int twipsPerPixel = 12;
    return (twips + twipsPerPixel / 2) / twipsPerPixel;
}

/// Of a line of text, in a list or on a window.
inline constexpr int rowHeight = 195;

}  // namespace zu::desk
