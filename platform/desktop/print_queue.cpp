#include "platform/desktop/print_queue.h"

#include <cups/cups.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

namespace zu {
namespace {

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

/// Where CUPS keeps the printers of this machine and its own choice of a default.
std::filesystem::path ServerRoot() {
    const char* root = std::getenv("CUPS_SERVERROOT");
    return root && *root ? root : "/etc/cups";
}

/// The name that a line "Default NAME/INSTANCE" of the options file gives, or empty.
std::string DefaultIn(const std::filesystem::path& options) {
    std::ifstream file(options);
    std::string line;
    std::string name;
    constexpr std::string_view key = "Default ";
    while (std::getline(file, line)) {
        if (line.starts_with(key)) {
            name = line.substr(key.size(), line.find_first_of("/ \t", key.size()) - key.size());
        }
    }
    return name;
}

/// The printer that the user has chosen, as CUPS looks for it: in the environment, then in the user's options
/// and then in those of the machine. Empty when there is none.
std::string UsersDefault() {
    for (const char* variable : {"LPDEST", "PRINTER"}) {
        if (const char* name = std::getenv(variable); name && *name) return name;
    }
    if (const char* home = std::getenv("HOME")) {
        if (std::string name = DefaultIn(std::filesystem::path(home) / ".cups/lpoptions"); !name.empty()) {
            return name;
        }
    }
    return DefaultIn(ServerRoot() / "lpoptions");
}

/// Whether the user, the print service of this machine or a print server elsewhere has a printer to offer.
bool APrinterIsNamed() {
    const std::string_view server = cupsServer();
    std::error_code error;
    return !UsersDefault().empty() || std::filesystem::exists(ServerRoot() / "printers.conf", error) ||
           !(server.starts_with('/') || server == "localhost");
}

/// A connection to the print service that gives up whenever the service keeps silent for too long.
class Connection {
public:
    Connection()
        : http_(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 0, nullptr)) {
        if (!http_) return;  // the name of the server leads nowhere
        httpSetTimeout(
            http_, printServicePatience.count(), [](http_t*, void*) { return 0; }, nullptr);
        const auto patience = static_cast<int>(std::chrono::milliseconds(printServicePatience).count());
        if (httpReconnect2(http_, patience, nullptr) == 0) return;
        // CUPS tells no refusal apart from silence here.
        httpClose(std::exchange(http_, nullptr));
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { httpClose(http_); }

    /// False when the print service cannot be reached.
    bool reached() const { return http_ != nullptr; }
    http_t* http() const { return http_; }

    Response ask(ipp_t* request) {
        Response response(cupsDoRequest(http_, request, "/"), &ippDelete);
        if (!response) {
            throw PrinterFault(std::string("the print service has not answered: ") + cupsLastErrorString());
        }
        return response;
    }

private:
    http_t* http_;
};

ipp_t* RequestFor(ipp_op_t operation) {
    ipp_t* request = ippNewRequest(operation);
    const char* const wanted[] = {"printer-name", "media-default"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted),
                  nullptr, wanted);
    return request;
}

/// The printers that a response describes, in its order.
std::vector<Printer> PrintersIn(ipp_t* response) {
    std::vector<Printer> printers;
    bool inPrinter = false;
    for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        if (ippGetGroupTag(attribute) != IPP_TAG_PRINTER) {
            inPrinter = false;
            continue;
        }
        if (!inPrinter) printers.emplace_back();
        inPrinter = true;
        const std::string_view name = ippGetName(attribute) ? ippGetName(attribute) : "";
        const char* value = ippGetString(attribute, 0, nullptr);
        if (!value) continue;
        if (name == "printer-name") printers.back().name = value;
        if (name == "media-default") {
            if (const pwg_media_t* media = pwgMediaForPWG(value)) {
                constexpr double hundredthsPerMillimetre = 100;
                printers.back().paperWidth = media->width / hundredthsPerMillimetre;
                printers.back().paperLength = media->length / hundredthsPerMillimetre;
            }
        }
    }
    std::erase_if(printers, [](const Printer& printer) { return printer.name.empty(); });
    return printers;
}

/// Returns the number of the job, 0 when it is refused.
int CreateJob(http_t* http, const PrintJob& job) {
    cups_option_t* options = nullptr;
    int count = cupsAddOption("media", job.paper.c_str(), 0, &options);
    count = cupsAddOption("print-scaling", "none", count, &options);
    const int number = cupsCreateJob(http, job.printer.c_str(), job.title.c_str(), count, options);
    cupsFreeOptions(count, options);
    return number;
}

bool SendDocument(http_t* http, const PrintJob& job, int number) {
    constexpr int lastDocument = 1;
    const bool sent = cupsStartDocument(http, job.printer.c_str(), number, job.title.c_str(), CUPS_FORMAT_PDF,
                                        lastDocument) == HTTP_STATUS_CONTINUE &&
                      cupsWriteRequestData(http, job.pdf.data(), job.pdf.size()) == HTTP_STATUS_CONTINUE;
    return cupsFinishDocument(http, job.printer.c_str()) <= IPP_STATUS_OK_CONFLICTING && sent;
}

}  // namespace

DefaultPrinter FindDefaultPrinter() {
    Connection service;
    if (!service.reached()) {
        if (APrinterIsNamed()) throw PrinterFault("the print service cannot be reached");
        return {};
    }
    std::string name = UsersDefault();
    if (name.empty()) {
        const Response answer = service.ask(RequestFor(IPP_OP_CUPS_GET_DEFAULT));
        const std::vector<Printer> named = PrintersIn(answer.get());
        if (!named.empty()) name = named.front().name;
    }
    const Response answer = service.ask(RequestFor(IPP_OP_CUPS_GET_PRINTERS));
    const std::vector<Printer> printers = PrintersIn(answer.get());
    if (name.empty() && printers.size() == 1) return {.printer = printers.front()};
    if (name.empty()) {
        DefaultPrinter none;
        for (const Printer& printer : printers) none.undecided.push_back(printer.name);
        return none;
    }
    for (const Printer& printer : printers) {
        if (printer.name == name) return {.printer = printer};
    }
    throw PrinterFault("the print service has no printer " + name);
}

void SubmitPrintJob(const PrintJob& job) {
    // CUPS would wait for a password on a terminal that nobody is looking at.
    cupsSetPasswordCB2([](auto...) -> const char* { return nullptr; }, nullptr);
    Connection service;
    if (!service.reached()) throw PrinterFault("the print service cannot be reached");
    const int number = CreateJob(service.http(), job);
    if (number != 0 && SendDocument(service.http(), job, number)) return;
    if (number != 0) cupsCancelJob2(service.http(), job.printer.c_str(), number, 0);
    throw PrinterFault(job.printer + " has refused the job");
}

}  // namespace zu
