#pragma once

#include <optional>

#include "core/lib/base/single.h"
#include "core/lib/base/typed_number.h"
#include "core/lib/ui/screen.h"
#include "platform/terminal.h"

namespace zu {

/// The screen with its keyboard and speaker. A prompt is made of the same items as a line.
class Console final : public Screen {
public:
    explicit Console(Terminal& terminal) : terminal_(terminal) {}

    /// The sound of a refusal or a warning.
    void tone() { terminal_.bell(); }
    void toneTwice();

    /// The terminal shows the screen whenever a key is awaited. This shows it now, before other work.
    void show() { terminal_.show(frame()); }

    /// A printable character, `enterKey` or `backspaceKey`, without echo.
    char16_t readKey();

    /// The line typed after a prompt. It takes no more than the screen shows after the prompt without
    /// scrolling it away: a key beyond that is refused with the tone.
    template <typename... Items>
    [[nodiscard]] Text ask(const Items&... prompt) {
        write(prompt...);
        return readLine(screenRoom());
    }

    /// Only "1" means yes.
    template <typename... Items>
    [[nodiscard]] bool confirm(const Items&... prompt) {
        return ask(prompt...) == u"1";
    }

    template <typename... Items>
    void waitForEnter(const Items&... prompt) {
        write(prompt...);
        readLine(screenRoom());
    }

    /// The line typed after a prompt for a number. It takes no more characters than a number needs, nor
    /// more than the rest of the row shows: a key beyond them is refused with the tone.
    template <typename... Items>
    [[nodiscard]] Text askNumberLine(const Items&... prompt) {
        write(prompt...);
        return readLine(numberRoom());
    }

    /// Asks until the line is a number of `range`, or is empty and reads as 0.
    [[nodiscard]] Single askNumber(TextView prompt, NumberRange range = {});

    /// A value typed after a prompt, such as a price or an area; nothing for the empty answer, which each
    /// screen takes in its own way. A line that holds anything besides one number of `range` is refused
    /// with the tone, and the prompt comes again on the next line.
    template <typename... Items>
    [[nodiscard]] std::optional<Single> askValueIn(NumberRange range, const Items&... prompt) {
        for (;;) {
            const Text answer = askNumberLine(prompt...);
            if (IsBlank(answer)) return std::nullopt;
            if (const auto value = ParseNumber(answer, range)) return value;
            tone();
        }
    }

    template <typename... Items>
    [[nodiscard]] std::optional<Single> askValue(const Items&... prompt) {
        return askValueIn(NumberRange(), prompt...);
    }

private:
    Text readLine(int capacity);
    int numberRoom() const;
    int screenRoom() const;

    Terminal& terminal_;
};

}  // namespace zu
