#pragma once

#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QRgb>

#include <functional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace zu::desk {

/// Polls until the condition holds. Throws, naming what was awaited, when it never does.
void WaitFor(const std::string& what, const std::function<bool()>& condition);

/// A process that ends with its owner, also when the test is killed, and with it all that it has started.
class ChildProcess : public QProcess {
public:
    ChildProcess(const QString& program, const QStringList& arguments, const Path& folder);
    ~ChildProcess() override;
};

/// An X server of the test's own, with a mouse and a keyboard but no window manager. The processes that
/// are started from now on show their windows on it.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize screen = {1024, 768});

    /// The number of the shown window whose title holds `title`; empty when there is none.
    std::string findWindow(const std::string& title) const;
    std::string waitForWindow(const std::string& title) const;
    void waitUntilGone(const std::string& title) const;

    /// Where the window stands on the screen.
    QRect geometryOf(const std::string& window) const;

    void click(const std::string& window, QPoint point) const;
    void type(const std::string& window, const std::string& keys) const;

    /// At a point of the screen.
    QRgb colourAt(QPoint point) const;
    /// What the screen shows in that area, which lies within it.
    QImage grab(const QRect& area) const;

private:
    ScratchFolder frameBuffer_;
    ChildProcess server_;
};

}  // namespace zu::desk
