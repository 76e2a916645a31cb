#pragma once

#include <QLineEdit>

#include "desk/lib/desk.h"
#include "desk/windows/window.h"

namespace zu::desk {

/// Asks how many lines a page of the word processor holds, and exports. It is accepted when that worked.
class ExportWindow : public Window {
public:
    ExportWindow(QWidget* owner, const Desk& desk, Single pageLines);

private:
    Single typedPageLines() const;
    void exportPrintout();
    void cancel();

    const Desk& desk_;
    QLineEdit* pageLines_;
};

}  // namespace zu::desk
