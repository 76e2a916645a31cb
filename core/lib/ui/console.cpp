#include "core/lib/ui/console.h"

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

Single Console::askNumber(TextView prompt) {
    for (;;) {
        if (const auto number = ValueOf(ask(prompt), 0)) return *number;
        tone();
    }
}

Text Console::readLine() {
    Text typed;
    for (char16_t key = readKey(); key != enterKey; key = readKey()) {
        if (key != backspaceKey) {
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
