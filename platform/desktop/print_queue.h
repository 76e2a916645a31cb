#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/file.h"

namespace zu {

/// The printer, or the file that stands in for it, has not taken a printout; or the print service has not
/// answered.
class PrinterFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How long the print service may keep silent before it counts as one that does not answer.
inline constexpr std::chrono::seconds printServicePatience{5};

struct Printer {
    std::string name;
    /// The paper that it takes unless told otherwise, in millimetres; 0 when it does not say.
    double paperWidth = 0;
    double paperLength = 0;
};

/// Where a printout goes unless the user names a printer.
struct DefaultPrinter {
    /// The default printer, or the only one. None when this machine has no print service and names no
    /// printer, or when its print service has no printer or several without a default.
    std::optional<Printer> printer;
    /// The names of the several printers without a default, in the service's order, of which the user can
    /// make one the default.
    std::vector<std::string> undecided;
};

/// A print service that cannot be reached although a printer is named, or that keeps silent, is a
/// PrinterFault.
DefaultPrinter FindDefaultPrinter();

struct PrintJob {
    std::string printer;
    std::string title;
    /// As CUPS names it: "A4", "Letter".
    std::string paper;
    BytesView pdf;
};

/// Returns once CUPS holds the whole job. One that it refuses, or does not answer for, is a PrinterFault.
void SubmitPrintJob(const PrintJob& job);

}  // namespace zu
