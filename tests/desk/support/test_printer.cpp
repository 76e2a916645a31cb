#include "tests/desk/support/test_printer.h"

#include <cups/cups.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

namespace zu::desk {
namespace {

/// Reads a request that the headers of `http` announce: its IPP part, and what follows it.
ipp_t* ReadRequest(http_t* http, Bytes& document) {
    if (httpGetExpect(http) == HTTP_STATUS_CONTINUE) httpWriteResponse(http, HTTP_STATUS_CONTINUE);
    ipp_t* request = ippNew();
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

void Answer(http_t* http, ipp_t* response) {
    httpClearFields(http);
    httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
    httpSetLength(http, ippLength(response));
    httpWriteResponse(http, HTTP_STATUS_OK);
    for (ipp_state_t state = IPP_STATE_IDLE; state != IPP_STATE_DATA && state != IPP_STATE_ERROR;) {
        state = ippWrite(http, response);
    }
}

/// Answers the requests that come over one connection, until the client closes it.
void Serve(http_t* http, const std::string& printer, const std::function<void(Bytes)>& keep) {
    char uri[1024];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                     "/printers/%s", printer.c_str());
    char resource[1024];
    while (httpReadRequest(http, resource, sizeof resource) == HTTP_STATE_POST) {
        http_status_t status;
        while ((status = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
        }
        if (status != HTTP_STATUS_OK) break;
        Bytes document;
        ipp_t* request = ReadRequest(http, document);
        if (!request) break;
        ipp_t* response = ippNewResponse(request);
        switch (ippGetOperation(request)) {
        case IPP_OP_CUPS_GET_DEFAULT:
        case IPP_OP_CUPS_GET_PRINTERS:
        case IPP_OP_GET_PRINTER_ATTRIBUTES:
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_NAME, "printer-name", nullptr, printer.c_str());
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_KEYWORD, "media-default", nullptr,
                         "iso_a4_210x297mm");
            ippAddString(response, IPP_TAG_PRINTER, IPP_TAG_URI, "printer-uri-supported", nullptr, uri);
            break;
        case IPP_OP_CREATE_JOB: ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", 1); break;
        case IPP_OP_SEND_DOCUMENT: keep(std::move(document)); break;
        default: ippSetStatusCode(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED);
        }
        Answer(http, response);
        ippDelete(response);
        ippDelete(request);
    }
    httpClose(http);
}

}  // namespace

int ListenOn(const Path& socketPath) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{.sun_family = AF_UNIX};
    socketPath.native().copy(address.sun_path, sizeof address.sun_path - 1);
    if (::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0) {
        ::close(listener);
        throw std::runtime_error("cannot listen on " + socketPath.native());
    }
    return listener;
}

TestPrinter::TestPrinter(const Path& socketPath, std::string name)
    : name_(std::move(name)), socket_(ListenOn(socketPath)) {
    server_ = std::thread([this] {
        // One connection at a time is enough for the front end.
        const auto keep = [this](Bytes document) {
            const std::lock_guard lock(mutex_);
            documents_.push_back(std::move(document));
        };
        while (http_t* http = httpAcceptConnection(socket_, 1)) Serve(http, name_, keep);
    });
}

TestPrinter::~TestPrinter() {
    ::shutdown(socket_, SHUT_RDWR);  // ends the wait for a connection
    server_.join();
    ::close(socket_);
}

std::vector<Bytes> TestPrinter::documents() const {
    const std::lock_guard lock(mutex_);
    return documents_;
}

}  // namespace zu::desk
