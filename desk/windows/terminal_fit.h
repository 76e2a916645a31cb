#pragma once

#include <QWidget>

#include "platform/desktop/terminal_window.h"

namespace zu::desk {

/// The largest letters whose 80 × 25 cells, framed as the desktop frames `window`, fit on the screen that
/// shows it, and the place that centres them there.
TerminalPlacement FitTerminal(const QWidget& window);

}  // namespace zu::desk
