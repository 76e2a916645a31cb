/*
 * Cuts a test off from the printers and the desktop of its machine, and reads back the PDFs that
 * it prints. HideHostSettings has to run before the QApplication is made and before a child
 * process starts, since both take their environment then.
 */
#include "tests/desk/support/host.h"

#include <QByteArray>

#include "tests/support/commands.h"

namespace zu::desk {

void HideHostSettings() {
    // CUPS finds printers through its server and, over the system bus, on the network.
    qputenv("CUPS_SERVER", "/nonexistent");
    qputenv("CUPS_SERVERROOT", "/nonexistent");
    qunsetenv("LPDEST");
    qunsetenv("PRINTER");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent");
    for (const char* name :
         {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "SESSION_MANAGER", "XMODIFIERS", "QT_QPA_PLATFORMTHEME",
          "QT_IM_MODULE", "QT_SCALE_FACTOR", "QT_FONT_DPI", "QT_SCREEN_SCALE_FACTORS"}) {
        qunsetenv(name);
    }
}

std::string TextOfPdf(const Path& path) {
    // The final dash sends the text to the standard output.
    return RunCommand({"pdftotext", "-layout", "-enc", "UTF-8", path, "-"}).output;
}

}  // namespace zu::desk
