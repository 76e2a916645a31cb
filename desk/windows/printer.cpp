#include "desk/windows/printer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "core/lib/base/numbered_table.h"
#include "desk/windows/messages.h"
#include "desk/windows/notes.h"
#include "desk/windows/wait_window.h"
#include "platform/desktop/print_queue.h"
#include "platform/unicode.h"

namespace zu::desk {
namespace {

/// In points. They leave 84 columns on A4, and keep clear of the edges that a printer cannot reach.
constexpr QMargins margins = {18, 18, 18, 30};
/// Qt lays text out in whole dots.
constexpr int dotsPerPoint = 20;
constexpr int pointsPerInch = 72;

QPageSize PageSizeOf(Paper paper, const std::optional<Printer>& printer) {
    if (paper == Paper::PrintersOwn) {
        if (!printer || printer->paperWidth <= 0 || printer->paperLength <= 0) {
            return QPageSize(QPageSize::A4);
        }
        return QPageSize(QSizeF(printer->paperWidth, printer->paperLength), QPageSize::Millimeter);
    }
    const QPageSize::PageSizeId known = QPageSize::id(NumberOf(paper));
    if (known == QPageSize::Custom) throw std::out_of_range("no paper has this code");
    return QPageSize(known);
}

QFont FontOf(const Document& document, Typeface typeface) {
    QFont font = FontNamed(document.fontName);
    font.setPixelSize(typeface.size * dotsPerPoint);
    font.setBold(typeface.boldItalic);
    font.setItalic(typeface.boldItalic);
    return font;
}

void DrawPage(QPainter& painter, const Document& document, const Page& page) {
    int top = 0;
    for (const auto& [text, typeface] : page) {
        painter.setFont(FontOf(document, typeface));
        painter.drawText(0, (top + typeface.size) * dotsPerPoint, ToQt(text));
        top += typeface.lineHeight;
    }
}

struct Drawing {
    Bytes pdf;
    std::size_t pageCount;
};

/// Qt reports neither a full disk nor a job that CUPS refuses, so it only draws, into memory.
Drawing PdfOf(const Document& document, const QPageSize& pageSize) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setCreator("ZU-DESK");
    writer.setTitle(ToQt(document.fileName));
    writer.setResolution(pointsPerInch * dotsPerPoint);
    writer.setPageLayout({pageSize, QPageLayout::Portrait, margins});

    const auto isWideEnoughFor = [&](const PrintedLine& line) {
        const QFontMetricsF metrics(FontOf(document, line.typeface), &writer);
        return metrics.horizontalAdvance(ToQt(line.text)) <= writer.width();
    };
    const Pages pages =
        FitToPaper(document.pages, document.paper, {writer.height() / dotsPerPoint, isWideEnoughFor});

    QPainter painter(&writer);
    for (const Page& page : pages) {
        if (&page != &pages.front()) writer.newPage();
        DrawPage(painter, document, page);
    }
    painter.end();
    return {pdf.data().toStdString(), pages.size()};
}

/// Where the print service has several printers and none is the default: how to make one of them the
/// default, for the front end and for lp alike.
Text HowToChoose(const std::vector<std::string>& printers) {
    if (printers.empty()) return {};
    std::string names;
    for (const std::string& printer : printers) names += (names.empty() ? "" : ", ") + printer;
    const Text first = FromUtf8(printers.front());
    return u"\n\nΚανένας από τους εκτυπωτές " + FromUtf8(names) + u" δεν είναι ο προεπιλεγμένος.\n" +
           u"Για να γίνει ο " + first + u", δώστε σε ένα τερματικό:\nlpoptions -d " + first;
}

/// Returns what the user is told of where the printout went: to which printer, or into which PDF where there
/// is none. The print service may keep the windows waiting for seconds, so they go on answering meanwhile.
Text Deliver(QWidget* owner, const Document& document, const Folder& folder) {
    const DefaultPrinter found = AwaitAside(owner, printWait, [] { return FindDefaultPrinter(); });
    const std::optional<Printer>& printer = found.printer;
    const QPageSize pageSize = PageSizeOf(document.paper, printer);
    const Drawing drawing = [&] {
        const BusyPointer busy;
        return PdfOf(document, pageSize);
    }();
    if (printer) {
        AwaitAside(owner, printWait, [&] {
            SubmitPrintJob({
                .printer = printer->name,
                .title = ToUtf8(document.fileName),
                .paper = pageSize.key().toStdString(),
                .pdf = drawing.pdf,
            });
        });
        return u"Η εκτύπωση στάλθηκε στον εκτυπωτή\n" + FromUtf8(printer->name) + u"\nΣελίδες: " +
               FromUtf8(std::to_string(drawing.pageCount));
    }
    try {
        const Path path = folder.locate(Path(document.fileName).replace_extension("PDF").u16string());
        ReplaceFile(path, drawing.pdf, Durability::OnDisk);
        return u"Δεν βρέθηκε προεπιλεγμένος εκτυπωτής.\nΗ εκτύπωση γράφτηκε στο αρχείο\n" +
               FromUtf8(std::filesystem::absolute(path).native()) + HowToChoose(found.undecided);
    } catch (const FileError& error) {
        throw PrinterFault(error.what());
    }
}

}  // namespace

void Print(QWidget* owner, const Document& document, const Folder& folder) {
    try {
        ShowMessage(owner, Deliver(owner, document, folder));
    } catch (const PrinterFault&) {
        ShowFailure(owner, u"Παρουσιάστηκε σφάλμα στο Printer");
    }
}

}  // namespace zu::desk
