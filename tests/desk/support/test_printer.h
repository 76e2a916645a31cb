#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/file.h"

namespace zu::desk {

/// A socket that listens at that path, as the print service of a machine does.
int ListenOn(const Path& socketPath);

/// A print service of the test's own with a single printer, its default, which keeps every document that it
/// is sent. It listens at `socketPath`.
class TestPrinter {
public:
    TestPrinter(const Path& socketPath, std::string name);
    TestPrinter(const TestPrinter&) = delete;
    TestPrinter& operator=(const TestPrinter&) = delete;
    ~TestPrinter();

    std::vector<Bytes> documents() const;

private:
    std::string name_;
    int socket_;
    mutable std::mutex mutex_;
    std::vector<Bytes> documents_;
    std::thread server_;
};

}  // namespace zu::desk
