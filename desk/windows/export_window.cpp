/*
 * Shows advice, takes the number of lines per page and has Desk write the export. OK accepts the
 * window only when no exception came; after a failure it stays open for another try. Cancelling
 * keeps the typed number too, but merely hides the window, so the owner sees no acceptance.
 */
#include "desk/windows/export_window.h"

#include "core/lib/base/number_form.h"
#include "core/lib/base/typed_number.h"
#include "desk/windows/line_list.h"
#include "desk/windows/messages.h"
#include "desk/windows/note_windows.h"
#include "desk/windows/notes.h"
#include "desk/windows/wait_window.h"

namespace zu::desk {

ExportWindow::ExportWindow(QWidget* owner, const Desk& desk, Single pageLines)
    : Window(owner, u"         Δημιουργία Αρχείου  Vu-dovu   Υπόμνημα", {1365, 1545, 5160, 4035}),
      desk_(desk),
      pageLines_(add<QLineEdit>({720, 3480, 375, 285})) {
    pageLines_->setText(ToQt(BareNumber(pageLines)));
    pageLines_->selectAll();
    addLabel(u"Πλήθος γραμμών στην σελίδα WORD", {1200, 3480, 1815, 375});
    addButton(u"OK", {3120, 3480, 855, 375}, [this] { exportPrintout(); })->setDefault(true);
    addButton(u"Άκυρο", {4200, 3480, 855, 375}, [this] { cancel(); });
    add<LineList>({120, 120, 4935, 3180})->setLines(NamingTheFolder(exportAdvice, desk.folder()));
}

Single ExportWindow::typedPageLines() const {
    return NumericValue(pageLines_->text().toStdU16String());
}

void ExportWindow::exportPrintout() {
    try {
        // Destroyed when the try block is left, also by an exception, and so before the handler
        // shows its message.
        const WaitWindow wait(this, exportWait);
        desk_.exportPrintout(typedPageLines());
    } catch (const std::exception&) {
        // An unusable page length ends here just as an empty printout does, since Desk reports
        // both by throwing.
        ShowMessage(
            this, u"Δεν είναι δυνατή η δημιουργία του Vu-dovu.\nΙσως δεν έχετε δημιουργήσει κανένα έντυπο\n");
        return;
    }
    accept();
}

void ExportWindow::cancel() {
    KeepSetting(this, [this] { desk_.keepExportPageLines(typedPageLines()); });
    hide();
}

}  // namespace zu::desk
