#include "desk/windows/wait_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QWindow>

namespace zu::desk {
namespace {

constexpr Place place = {3480, 3180, 2250, 1065};
/// Longer than this, the work does not wait for the desktop to show the window.
constexpr std::chrono::milliseconds longestShowing{30};

}  // namespace

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

WaitWindow::WaitWindow(QWidget* owner, Lines lines) : Window(owner, u"ZU-DESK", place) {
    addLabel(u"", {0, 0, place.width, place.height})->setText(Joined(lines));
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    setModal(false);
    show();

    // No event is handled while the work runs, so the window must be painted before it begins.
    for (const QDeadlineTimer limit(longestShowing); !windowHandle()->isExposed() && !limit.hasExpired();) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

}  // namespace zu::desk
