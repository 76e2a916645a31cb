#pragma once

#include "desk/windows/window.h"

namespace zu::desk {

/// The busy pointer, for as long as this lives.
class BusyPointer {
public:
    BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    ~BusyPointer();
};

/// Asks for patience, under the busy pointer, for as long as it lives.
class WaitWindow : public Window {
public:
    WaitWindow(QWidget* owner, Lines lines);

private:
    BusyPointer busy_;
};

}  // namespace zu::desk
