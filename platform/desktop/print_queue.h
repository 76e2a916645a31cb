#pragma once

#include <stdexcept>
#include <string>

#include "platform/file.h"

namespace zu {

/// The printer, or the file that stands in for it, has not taken a printout.
class PrinterFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PrintJob {
    std::string printer;
    std::string title;
    /// As CUPS names it: "A4", "Letter".
    std::string paper;
    BytesView pdf;
};

/// Returns once CUPS holds the whole job. One that it refuses is a PrinterFault.
void SubmitPrintJob(const PrintJob& job);

}  // namespace zu
