/*
 * Feeds a queue of keys to the program in place of a keyboard, keeps each frame on which Enter was
 * pressed, and turns frames into text.
 */
#include "tests/support/scripted_terminal.h"

#include "core/lib/base/text.h"
#include "platform/unicode.h"

namespace zu {

std::string RowOf(const Frame& frame, int row) {
    Text text;
    for (const Cell& cell : frame.cells.at(static_cast<std::size_t>(row - 1))) text += cell.character;
    return ToUtf8(Trimmed(text));
}

std::string RowsOf(const Frame& frame) {
    std::string rows;
    for (int row = 1; row <= Frame::rows; ++row) rows += RowOf(frame, row) + "\n";
    return rows;
}

void ScriptedTerminal::type(const Answers& answers) {
    for (const std::string& answer : answers) {
        for (const char16_t key : FromUtf8(answer)) keys_.push_back(key);
        keys_.push_back(enterKey);
    }
}

void ScriptedTerminal::forget() {
    tones_ = 0;
    answeredScreens_.clear();
}

char16_t ScriptedTerminal::readKey(const Frame& frame) {
    // Throwing instead of waiting hands control back to the test once the script is used up.
    if (keys_.empty()) throw InputEnded();
    const char16_t key = keys_.front();
    keys_.pop_front();
    // The frame is kept as it was before the program acts on the Enter.
    if (key == enterKey) answeredScreens_.push_back(frame);
    return key;
}

}  // namespace zu
