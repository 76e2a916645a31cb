#include "desk/windows/wait_window.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <future>
#include <thread>

namespace zu::desk {
namespace {

constexpr Place place = {3480, 3180, 2250, 1065};
/// Longer than this, the work does not wait for the desktop to show the window.
constexpr std::chrono::milliseconds longestShowing{30};
/// Work that ends sooner needs no wait window.
constexpr std::chrono::milliseconds aMoment{300};
constexpr std::chrono::milliseconds pollEvery{20};

}  // namespace

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyPointer::~BusyPointer() {
    QApplication::restoreOverrideCursor();
}

WaitWindow::WaitWindow(QWidget* owner, Lines lines, Windows windows) : Window(owner, u"ZU-DESK", place) {
    addLabel(u"", {0, 0, place.width, place.height})->setText(Joined(lines));
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // Windows that answer would take clicks, and so begin the same work again.
    setModal(windows == Windows::Answering);
    show();

    // No event is handled while the work runs, so the window must be painted before it begins.
    for (const QDeadlineTimer limit(longestShowing); !windowHandle()->isExposed() && !limit.hasExpired();) {
        QThread::msleep(1);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void AwaitAside(QWidget* owner, Lines lines, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const auto joinWorker = qScopeGuard([&] { worker.join(); });

    if (done.wait_for(aMoment) != std::future_status::ready) {
        const WaitWindow wait(owner, lines, WaitWindow::Windows::Answering);
        QEventLoop loop;
        QTimer poll;
        poll.callOnTimeout([&] {
            if (done.wait_for(std::chrono::seconds(0)) == std::future_status::ready) loop.quit();
        });
        poll.start(pollEvery);
        loop.exec();
    }
    done.get();
}

}  // namespace zu::desk
