#pragma once

#include <QString>
#include <QWidget>

#include "desk/lib/pages.h"

namespace zu::desk {

struct Document {
    /// Of the file that is printed. It names the job, and the PDF that stands in for a printer.
    TextView fileName;
    Pages pages;
    Paper paper;
    QString fontName;
};

/// Prints on the default printer, and says on which and how many pages. A machine without one gets a PDF in
/// `folder`, and a message that says so. A fault of the printer is reported here; a paper that it does not
/// know throws.
void Print(QWidget* owner, const Document& document, const Folder& folder);

}  // namespace zu::desk
