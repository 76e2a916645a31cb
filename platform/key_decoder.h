#pragma once

#include <optional>

#include "platform/unicode.h"

namespace zu {

/// Turns the bytes of a terminal into keys. Arrows and function keys, which come as escape sequences,
/// give nothing; every kind of line end gives `enterKey`, and every kind of erase `backspaceKey`.
class KeyDecoder {
public:
    /// `eraseByte` is the terminal's own code for Backspace.
    explicit KeyDecoder(unsigned char eraseByte = '\b') : eraseByte_(eraseByte) {}

    std::optional<char16_t> feed(unsigned char byte);

    bool inSequence() const { return state_ != State::Plain; }
    /// Nothing has followed for a while, so it was the Escape key and not the start of a sequence.
    void endSequence() { state_ = State::Plain; }

private:
    enum class State { Plain, AfterEscape, AfterBracket, InSequence };

    bool swallows(unsigned char byte);

    unsigned char eraseByte_;
    State state_ = State::Plain;
    bool afterReturn_ = false;
    Utf8Decoder utf8_;
};

}  // namespace zu
