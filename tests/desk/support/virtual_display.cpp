/*
 * Runs an X server without a real screen and works the windows on it from outside, with xdotool
 * for the mouse and the keyboard and the server's own frame buffer file for the pixels. The
 * constructor puts the display number into the environment, so a program under test has to be
 * started after it. Windows appear and vanish in their own time; WaitFor polls for this instead of
 * sleeping for a fixed time.
 */
#include "tests/desk/support/virtual_display.h"

#include <sys/prctl.h>
#include <unistd.h>

#include <QtEndian>

#include <csignal>
#include <cstring>

#include "tests/support/commands.h"

namespace zu::desk {

void WaitFor(const std::string& what, const std::function<bool()>& condition) {
    if (!Eventually(condition)) throw std::runtime_error("waited in vain for " + what);
}

ChildProcess::ChildProcess(const QString& program, const QStringList& arguments, const Path& folder) {
    // Runs in the child between fork and exec. The group of its own lets the destructor signal the
    // child without the test, and the death signal ends it when the test is killed and no
    // destructor runs.
    setChildProcessModifier([] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    });
    // Errors show up among the output of the test, while the standard output stays readable for
    // the display number.
    setProcessChannelMode(ForwardedErrorChannel);
    setWorkingDirectory(folder.c_str());
    start(program, arguments);
    if (!waitForStarted()) throw std::runtime_error("cannot start " + program.toStdString());
}

ChildProcess::~ChildProcess() {
    // As a desktop ends a session: also the terminal window that the front end opens for the suite, which
    // has a session of its own.
    const std::vector<Process> started = ProcessTree(static_cast<pid_t>(processId()));
    // The tree was gathered before this signal: once a parent has ended, its children pass to
    // another process and can't be traced back.
    SignalGroups(started, SIGTERM);
    ExpectEnded(started);
    waitForFinished();
}

VirtualDisplay::VirtualDisplay(QSize screen)
    : server_(
          "Xvfb",
          {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
           "-fbdir", ".", "-nolisten", "tcp", "-noreset"},
          frameBuffer_.path()) {
    // With -displayfd 1 the server picks a free display and writes its number to the standard
    // output once it accepts clients.
    WaitFor("the X server", [this] { return server_.waitForReadyRead(10) && server_.canReadLine(); });
    qputenv("DISPLAY", ":" + server_.readLine().trimmed());
    qputenv("QT_QPA_PLATFORM", "xcb");
    // xdotool searches the old-style titles, which Qt writes in the encoding of its locale.
    qputenv("LC_ALL", "C.UTF-8");
}

std::string VirtualDisplay::findWindow(const std::string& title) const {
    // The title is a regular expression, so a caller can anchor it with ^ and $. Of several
    // windows, one to a line, the first is taken.
    const std::string found = RunCommand({"xdotool", "search", "--onlyvisible", "--name", title}).output;
    return found.substr(0, found.find('\n'));
}

std::string VirtualDisplay::waitForWindow(const std::string& title) const {
    std::string window;
    WaitFor(title, [&] { return !(window = findWindow(title)).empty(); });
    return window;
}

void VirtualDisplay::waitUntilGone(const std::string& title) const {
    WaitFor("the end of " + title, [&] { return findWindow(title).empty(); });
}

QRect VirtualDisplay::geometryOf(const std::string& window) const {
    const std::string shell = RunCommand({"xdotool", "getwindowgeometry", "--shell", window}).output;
    const auto value = [&](const std::string& name) {
        // From a line such as WIDTH=800 the number begins behind the equals sign, and stoi stops
        // at the line end.
        const std::size_t at = shell.find(name + "=") + name.size() + 1;
        return std::stoi(shell.substr(at));
    };
    return {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
}

void VirtualDisplay::click(const std::string& window, QPoint point) const {
    RunCommand({"xdotool", "mousemove", "--window", window, std::to_string(point.x()),
                std::to_string(point.y()), "click", "1"});
}

void VirtualDisplay::type(const std::string& window, const std::string& keys) const {
    // No window manager hands out the focus, so the window gets it first; --sync waits for it, or
    // the first keys could be lost.
    RunCommand({"xdotool", "windowfocus", "--sync", window, "type", keys});
}

QRgb VirtualDisplay::colourAt(QPoint point) const {
    return grab({point, QSize(1, 1)}).pixel(0, 0);
}

QImage VirtualDisplay::grab(const QRect& area) const {
    // The server keeps its screen as an X window dump: a header of big-endian numbers, colours, pixels.
    const InputFile dump(frameBuffer_ / "Xvfb_screen0");
    const auto field = [&](std::size_t index) {
        return qFromBigEndian<quint32>(dump.read(4 * index, 4).data());
    };
    // Field 0 is the size of the header, 12 the bytes of a row and 19 the number of colours, which
    // take 12 bytes each.
    const auto headerSize = field(0), bytesPerRow = field(12), colourCount = field(19);
    const auto top = static_cast<std::size_t>(area.top()), left = static_cast<std::size_t>(area.left());
    QImage image(area.size(), QImage::Format_RGB32);
    for (int row = 0; row < area.height(); ++row) {
        const std::size_t y = top + static_cast<std::size_t>(row);
        // Each row is read by itself, as the dump holds whole screen rows. For an area at (10, 2)
        // its second row is screen row 3, and begins 3 rows and 40 bytes into the pixels. Pixels
        // have four bytes in the dump and in the image alike.
        const Bytes pixels = dump.read(headerSize + 12 * colourCount + y * bytesPerRow + 4 * left,
                                       4 * static_cast<std::size_t>(area.width()));
        std::memcpy(image.scanLine(row), pixels.data(), pixels.size());
    }
    return image;
}

}  // namespace zu::desk
