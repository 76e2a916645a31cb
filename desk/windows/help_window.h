#pragma once

#include "desk/lib/desk.h"
#include "desk/windows/window.h"

namespace zu::desk {

/// Shows and prints the instructions. It is accepted when the user goes back.
class HelpWindow : public Window {
public:
    /// Throws when the instructions cannot be read. `paper` is the main window's, which may change.
    HelpWindow(const Desk& desk, const Paper& paper);

private:
    void print();

    const Desk& desk_;
    const Paper& paper_;
    QWidget* text_;
};

}  // namespace zu::desk
