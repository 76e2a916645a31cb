#pragma once

#include <deque>
#include <memory>

#include "platform/key_decoder.h"
#include "platform/terminal.h"

namespace zu {

/// The terminal on standard input and output. It is taken over when it is first needed, and left as it
/// was found by the destructor and by the signals that end the process. A process has one at most. While
/// the terminal is smaller than a frame, a notice in its place says how large it must be, and the keys typed
/// meanwhile are dropped.
class HostTerminal final : public Terminal {
public:
    HostTerminal();
    ~HostTerminal() override;

    void show(const Frame& frame) override;
    char16_t readKey(const Frame& frame) override;
    void bell() override;

private:
    class Session;

    Session& session();
    void receiveKeys();

    std::unique_ptr<Session> session_;
    KeyDecoder decoder_;
    std::deque<char16_t> keys_;
};

/// Makes a closed pipe or a file-size limit a failed write, where it would end the process.
void ReportWriteSignalsAsErrors();

}  // namespace zu
