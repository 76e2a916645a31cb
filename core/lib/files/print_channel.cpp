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
    pending_ += ToCodePage737(text);
    column_ += Length(text);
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
