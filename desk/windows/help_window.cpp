/*
 * Lists the instructions in a window of its own and prints them on request. The constructor reads
 * the guide for display; printing reads it again and lays it out for the paper chosen by then,
 * seen through the reference to the main window's value. Both the desk and that value must
 * therefore outlive this window.
 */
#include "desk/windows/help_window.h"

#include "core/lib/files/print_files.h"
#include "desk/lib/preview.h"
#include "desk/windows/line_list.h"
#include "desk/windows/messages.h"
#include "desk/windows/printer.h"

namespace zu::desk {

HelpWindow::HelpWindow(const Desk& desk, const Paper& paper)
    : Window(nullptr, u"               Οδηγίες  Χρήσεως  του  Προγράμματος  ZU-DESK", {1560, 705, 6330, 5910},
             Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      desk_(desk),
      paper_(paper) {
    addButton(u"Επιστροφή", {720, 120, 1095, 495}, [this] { accept(); })->setDefault(true);
    addButton(u"Εκτύπωση  στο           Printer", {2160, 120, 1335, 495}, [this] { print(); });
    setCloseAction([this] { accept(); });

    auto* text = add<LineList>({0, 840, 6330, 4740});
    QFont font = FontNamed(ToQt(courier));
    font.setPixelSize(11);
    text->setFont(font);
    // The font must be in place by now, because the list measures its widest line with it on
    // taking the lines.
    text->setLines(GuideLines(desk_.readGuide()));
    text->setFocus();
    text_ = text;
}

void HelpWindow::print() {
    constexpr TextView cannotPrint = u"Δεν είναι δυνατή η εκτύπωση αυτού του αρχείου.";
    try {
        Print(this, {guideFileName, GuidePages(desk_.readGuide(), paper_), paper_, ToQt(courier)},
              desk_.folder());
    } catch (const FileError& error) {
        // The guide may have vanished since the window opened, and that case has its own message;
        // other failures share the general one.
        ShowFailure(this, error.code() == std::errc::no_such_file_or_directory ? noSuchFile : cannotPrint);
    } catch (const std::exception&) {
        ShowFailure(this, cannotPrint);
    }
    // Back to the text, where Enter presses "Επιστροφή", the button drawn as the default; without a window
    // manager nothing gives the activation back after a message box.
    activateWindow();
    text_->setFocus();
}

}  // namespace zu::desk
