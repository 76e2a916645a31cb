#include "core/lib/ui/console.h"

#include <algorithm>

#include "core/lib/base/code_page.h"
#include "core/lib/base/typed_number.h"

namespace zu {

void Console::toneTwice() {
    tone();
    tone();
}

char16_t Console::readKey() {
    for (;;) {
        const char16_t key = terminal_.readKey(frame());
        if (key == enterKey || key == backspaceKey || IsPrintable(key)) return key;
    }
}

Single Console::askNumber(TextView prompt, NumberRange range) {
    for (;;) {
        if (const auto number = ValueOf(askNumberLine(prompt), 0, range)) return *number;
        tone();
    }
}

int Console::numberRoom() const {
    // A prompt that fills its row leaves the answer the whole of the next one.
    const int room = Frame::columns + 1 - column();
    return room > 0 ? std::min(room, longestTypedNumber) : longestTypedNumber;
}

int Console::screenRoom() const {
    // The rest of the prompt's row and the rows below it but the last, on which the answer's line end
    // lands; a prompt on the last row leaves the rest of it, and one that fills its row the next one.
    const int rowsBelow = std::max(Frame::rows - 1 - row(), 0);
    const int room = rowsBelow * Frame::columns + Frame::columns + 1 - column();
    return room > 0 ? room : Frame::columns;
}

Text Console::readLine(int capacity) {
    Text typed;
    for (char16_t key = readKey(); key != enterKey; key = readKey()) {
        if (key != backspaceKey && Length(typed) == capacity) {
            tone();
        } else if (key != backspaceKey) {
            typed += key;
            write(Text{key});
        } else if (!typed.empty()) {
            typed.pop_back();
            eraseLast();
        }
    }
    line();
    return typed;
}

}  // namespace zu
