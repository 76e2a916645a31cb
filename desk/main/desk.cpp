#include <QApplication>

#include "desk/windows/main_window.h"
#include "platform/host_terminal.h"

int main(int argc, char* argv[]) {
    zu::ReportWriteSignalsAsErrors();
    const QApplication application(argc, argv);
    QApplication::setApplicationName("ZU-DESK");
    QApplication::setApplicationVersion("1.00");
    // Between the main window and the help window there is a moment with neither.
    QApplication::setQuitOnLastWindowClosed(false);
    zu::desk::SetUpLook();

    zu::desk::MainWindow window{zu::Folder()};
    QObject::connect(&window, &QDialog::accepted, [] { QApplication::exit(); });
    window.show();
    return QApplication::exec();
}
