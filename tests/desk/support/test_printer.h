#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file.h"

namespace zu::desk {

/// A socket that listens at that path, as the print service of a machine does.
int ListenOn(const Path& socketPath);

/// A print service of the test's own, which keeps every document that it is sent. It listens at `socketPath`.
class TestPrinter {
public:
    /// A single printer, its default.
    TestPrinter(const Path& socketPath, std::string name)
        : TestPrinter(socketPath, {std::move(name)}, true) {}
    TestPrinter(const Path& socketPath, std::vector<std::string> printers, bool firstIsDefault);
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;
    ~TestPrinter();

    std::vector<Bytes> documents() const;

private:
    std::vector<std::string> printers_;
    bool firstIsDefault_;
    int socket_;
    mutable std::mutex mutex_;
    std::vector<Bytes> documents_;
    std::thread server_;
};

}  // namespace zu::desk
