#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/terminal.h"

namespace zu {

/// Typed lines, in UTF-8 and without their Enter.
using Answers = std::vector<std::string>;

/// One row of a frame (from 1), in UTF-8 and without trailing blanks.
std::string RowOf(const Frame& frame, int row);
/// All its rows, each with a line end.
std::string RowsOf(const Frame& frame);

/// A keyboard that types a script, and a screen that remembers what stood on it at each Enter.
class ScriptedTerminal final : public Terminal {
public:
    void type(const Answers& answers);
    bool hasKeysLeft() const { return !keys_.empty(); }
    void dropKeys() { keys_.clear(); }

    int tones() const { return tones_; }
    const std::vector<Frame>& answeredScreens() const { return answeredScreens_; }
    /// Forgets the tones and the screens so far.
    void forget();

    void show(const Frame&) override {}
    char16_t readKey(const Frame& frame) override;
    void bell() override { ++tones_; }

private:
    std::deque<char16_t> keys_;
    std::vector<Frame> answeredScreens_;
    int tones_ = 0;
};

}  // namespace zu
