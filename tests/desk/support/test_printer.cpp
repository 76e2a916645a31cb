/*
 * Plays a print service on a Unix socket, with the HTTP and IPP functions of the CUPS library, so
 * that real clients can print to it. A thread accepts one connection after another and serves its
 * requests until the client closes it. Each request is read with the document behind it, answered
 * by its operation, and freed; the document is kept when the operation is Send-Document. The list
 * of documents is shared between that thread and the test, under a mutex.
 */
#include "tests/desk/support/test_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace zu::desk {
namespace {

/// Reads a request that the headers of `http` announce: its IPP part, and what follows it.
ipp_t* ReadRequest(http_t* http, Bytes& document) {
    // A client that announces its body with an Expect header waits for this reply before it sends
    // the rest.
    if (httpGetExpect(http) == HTTP_STATUS_CONTINUE) httpWriteResponse(http, HTTP_STATUS_CONTINUE);
    ipp_t* request = ippNew();
    // ippRead works in steps. The data state means that the attributes are complete and that the
    // document, if any, comes next.
    for (ipp_state_t state; (state = ippRead(http, request)) != IPP_STATE_DATA;) {
        if (state == IPP_STATE_ERROR) {
            ippDelete(request);
            return nullptr;
        }
    }
    char buffer[4096];
    for (ssize_t count; (count = httpRead2(http, buffer, sizeof buffer)) > 0;) {
        document.append(buffer, size_t(count));
    }
    return request;
}

// The length goes out with the headers, so it has to be set before the response is written. The
// fields of the request are cleared first, or they would return in the answer.
void Answer(http_t* http, ipp_t* response) {
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(response));
    httpWriteResponse(http, HTTP_STATUS_OK);
    for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA && state != IPP_STATE_ERROR;) {
        state = ippWrite(http, response);
    }
}

/// Describes the printer in the response, as a group of its own.
void AddPrinter(ipp_t* response, const std::string& printer) {
    char uri[1024];
    // The URI coding escapes names that are not plain ASCII, such as Greek ones.
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.c_str());
    // A printer that is already in the response is recognised by its name attribute; the separator
    // then begins a new group. Without it the attributes of two printers would run together.
    if (ippFindAttribute(response, "printer-name", IPP_TAG_NAME)) ippAddSeparator(response);
    ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, printer.c_str());
    ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr, "iso_a4_210x297mm");
    ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri);
}

/// The printer of those that the request names by its URI, or the first.
const std::string& AskedFor(ipp_t* request, const std::vector<std::string>& printers) {
    // A request without a printer URI gives a null here and ends up with the first printer. The
    // list must not be empty.
    const char* uri = ippGetString(ippFindAttribute(request, "printer-uri", IPP_TAG_URI), 0, nullptr);
    const std::string_view asked = uri ? std::string_view(uri) : "";
    const auto named = std::ranges::find_if(
        printers, [&](const std::string& printer) { return asked.ends_with("/printers/" + printer); });
    return named != printers.end() ? *named : printers.front();
}

/// Answers the requests that come over one connection, until the client closes it.
void Serve(http_t* http, const std::vector<std::string>& printers, bool firstIsDefault,
           const std::function<void(Bytes)>& keep) {
    char resource[1024];
    while (httpReadRequest(http, resource, sizeof resource) == HTTP_STATE_POST) {
        http_status_t status;
        // Reads the header lines one by one; the status stays at continue until the blank line
        // after them.
        while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
        }
        if (status != HTTP_STATUS_OK) break;
        Bytes document;
        ipp_t* request = ReadRequest(http, document);
        if (!request) break;
        // The response takes over the number of the request, by which the client matches them, and
        // starts with a status of success.
        ipp_t* response = ippNewResponse(request);
        switch (ippGetOperation(request)) {
        case IPP_OP_CUPS_GET_DEFAULT:
            if (firstIsDefault) {
                AddPrinter(response, printers.front());
            } else {
                ippSetStatusCode(response, IPP_STATUS_ERROR_NOT_FOUND);
            }
            break;
        case IPP_OP_CUPS_GET_PRINTERS:
            for (const std::string& printer : printers) AddPrinter(response, printer);
            break;
        case IPP_OP_GET_PRINTER_ATTRIBUTES: AddPrinter(response, AskedFor(request, printers)); break;
        // Each job gets the number 1, because documents are kept in the order of their arrival and
        // not by job. The document itself comes in a later request.
        case IPP_OP_CREATE_JOB: ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 1); break;
        case IPP_OP_SEND_DOCUMENT: keep(std::move(document)); break;
        default: ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        }
        // The document is stored before the answer goes out, so a client that has its answer can
        // count on finding it in documents().
        Answer(http, response);
        ippDelete(response);
        ippDelete(request);
    }
    httpClose(http);
}

}  // namespace

// Listening is enough for a client to connect: the system completes up to the backlog of
// connections before anyone accepts them.
int ListenOn(const Path& socketPath) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    // The rest of the address is zero, and the last byte is left out of the copy, so the path
    // stays terminated.
    socketPath.native().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0) {
        ::close(listener);
        throw std::runtime_error("cannot listen on " + socketPath.native());
    }
    return listener;
}

TestPrinter::TestPrinter(const Path& socketPath, std::vector<std::string> printers, bool firstIsDefault)
    : printers_(std::move(printers)), firstIsDefault_(firstIsDefault), socket_(ListenOn(socketPath)) {
    // The socket listens already when the thread starts, so a client may connect as soon as the
    // constructor has returned.
    server_ = std::thread([this] {
        // One connection at a time is enough for the front end.
        const auto keep = [this](Bytes document) {
            const std::lock_guard lock(mutex_);
            documents_.push_back(std::move(document));
        };
        while (http_t* http = httpAcceptConnection(socket_, 1)) Serve(http, printers_, firstIsDefault_, keep);
    });
}

TestPrinter::~TestPrinter() {
    ::shutdown(socket_, SHUT_RDWR);  // ends the wait for a connection
    // The socket is closed after the thread has ended, or its number could be given to another
    // file while the thread still uses it. A client that keeps its connection open holds up the
    // join.
    server_.join();
    ::close(socket_);
}

std::vector<Bytes> TestPrinter::documents() const {
    const std::lock_guard lock(mutex_);
    // The copy is made under the lock, so the caller can read it while the thread goes on adding.
    return documents_;
}

}  // namespace zu::desk
