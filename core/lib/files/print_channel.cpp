#include "core/lib/files/print_channel.h"

#include <utility>

#include "core/lib/base/code_page.h"

namespace zu {

void PrintChannel::openPrinter(const Path& port, PaperChange paperChange) {
    close();
    printer_.emplace(port);
    paperChange_ = std::move(paperChange);
}

void PrintChannel::openFile(const Path& file, PaperChange paperChange) {
    close();
    file_ = file;
    paperChange_ = std::move(paperChange);
}

void PrintChannel::close() {
    feedPrinter();
    if (printer_) printer_->close();
    if (file_) ReplaceFile(*file_, pending_, Durability::Cached);
    abandon();
}

void PrintChannel::abandon() {
    printer_.reset();
    file_.reset();
    paperChange_ = nullptr;
    pending_.clear();
    column_ = 1;
}

void PrintChannel::formFeed() {
    pending_ += '\f';
    column_ = 1;
    feedPrinter();
}

void PrintChannel::waitForPaper() {
    feedPrinter();
    if (paperChange_) paperChange_();
}

void PrintChannel::put(TextView text) {
    // Whatever a text holds, no line passes the edge of the paper: what does not fit goes on under the
    // text's own start, or at the start of a line that was full already.
    if (text.empty()) return;
    const int start = column_ <= pageWidth ? column_ : 1;
    if (start != column_) endLine();
    const std::vector<Text> rows = RowsOf(text, pageWidth - start + 1);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (row > 0) {
            endLine();
            putRow(Blanks(start - 1));
        }
        putRow(rows[row]);
    }
}

void PrintChannel::putRow(TextView row) {
    pending_ += ToCodePage737(row);
    column_ += Length(row);
}

void PrintChannel::endLine() {
    pending_ += "\r\n";
    column_ = 1;
}

void PrintChannel::feedPrinter() {
    if (printer_) printer_->write(std::exchange(pending_, {}));
}

void EndPrintPage(PrintChannel& out) {
    out.formFeed();
    out.waitForPaper();
}

}  // namespace zu
