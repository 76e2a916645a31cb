#pragma once

#include <QFont>
#include <QWidget>

#include "platform/desktop/terminal_window.h"

namespace zu::desk {

/// The letters of the terminal window, as the front end measures them.
QFont TerminalFont(int fontPixels);

/// The largest letters whose 80 × 25 cells, framed as the desktop frames `window`, fit on the screen that
/// shows it, and that xterm draws all from the font; and the place that centres them there.
TerminalPlacement FitTerminal(const QWidget& window);

}  // namespace zu::desk
