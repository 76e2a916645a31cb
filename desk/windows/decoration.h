#pragma once

#include <QPainter>

namespace zu::desk {

/// What is drawn on the main window under its controls: a drawing of a building, the lines that join the
/// settings, the frame of the preview buttons, and the notice.
void DrawDecoration(QPainter& painter, const QPalette& palette);

}  // namespace zu::desk
