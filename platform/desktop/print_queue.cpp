#include "platform/desktop/print_queue.h"

#include <cups/cups.h>

namespace zu {
namespace {

/// Returns the number of the job, 0 when it is refused.
int CreateJob(const PrintJob& job) {
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", job.paper.c_str(), 0, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    const int number =
        cupsCreateJob(CUPS_HTTP_DEFAULT, job.printer.c_str(), job.title.c_str(), count, options);
    cupsFreeOptions(count, options);
    return number;
}

bool SendDocument(const PrintJob& job, int number) {
    constexpr int lastDocument = 1;
    const bool sent =
        cupsStartDocument(CUPS_HTTP_DEFAULT, job.printer.c_str(), number, job.title.c_str(), CUPS_FORMAT_PDF,
                          lastDocument) == HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, job.pdf.data(), job.pdf.size()) == HTTP_STATUS_CONTINUE;
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, job.printer.c_str()) <= IPP_STATUS_OK_CONFLICTING && sent;
}

}  // namespace

void SubmitPrintJob(const PrintJob& job) {
    // CUPS would wait for a password on a terminal that nobody is looking at.
    cupsSetPasswordCB2([](auto...) -> const char* { return nullptr; }, nullptr);
    const int number = CreateJob(job);
    if (number != 0 && SendDocument(job, number)) return;
    if (number != 0) cupsCancelJob(job.printer.c_str(), number);
    throw PrinterFault(job.printer + " has refused the job");
}

}  // namespace zu
