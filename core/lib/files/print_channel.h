#pragma once

#include <functional>
#include <optional>

#include "core/lib/base/line_writer.h"
#include "platform/file.h"

namespace zu {

/// Everything printed goes through here, in code page 737 with CR LF. The channel stays open while
/// several programs add to one printout.
class PrintChannel final : public LineWriter {
public:
    /// The columns of a line on paper.
    static constexpr int pageWidth = 80;

    /// Asks the user for the next sheet of paper. Empty when the printer needs no help.
    using PaperChange = std::function<void()>;

    /// The printer receives each page as it ends.
    void openPrinter(const Path& port, PaperChange paperChange = {});
    /// The file is replaced at `close`, so it never holds half a printout.
    void openFile(const Path& file, PaperChange paperChange = {});
    /// Delivers the printout. Closing a closed channel does nothing.
    void close();
    /// Closes the channel and drops what has not been delivered.
    void abandon();

    bool isOpen() const { return printer_ || file_; }

    void formFeed();
    void waitForPaper();

    int column() const override { return column_; }

private:
    void put(TextView text) override;
    void putRow(TextView row);
    void endLine() override;
    void feedPrinter();

    std::optional<AppendFile> printer_;
    std::optional<Path> file_;
    PaperChange paperChange_;
    Bytes pending_;
    int column_ = 1;
};

/// A form feed, and then the pause for paper when the user has asked for one page at a time.
void EndPrintPage(PrintChannel& out);

}  // namespace zu
