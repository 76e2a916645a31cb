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
