#pragma once

#include <concepts>
#include <initializer_list>

#include "core/lib/base/number_form.h"
#include "core/lib/base/text.h"

namespace zu {

/// The item that moves on to the next print zone. Zones begin at columns 1, 15, 29, 43, 57 and 71.
inline constexpr struct NextZone {
} nextZone;

/// Writes lines of items, to the screen or to paper alike. An item is a text, a number (written in the
/// plain number form) or `nextZone`.
class LineWriter {
public:
    virtual ~LineWriter() = default;

    template <typename... Items>
    void write(const Items&... items) {
        (writeItem(items), ...);
    }

    template <typename... Items>
    void line(const Items&... items) {
        write(items...);
        endLine();
    }

    /// Each text on a line of its own.
    void lines(std::initializer_list<TextView> texts);
    void emptyLines(int count);

    /// Where the next character goes, from 1.
    virtual int column() const = 0;

private:
    /// Receives printable characters only.
    virtual void put(TextView text) = 0;
    virtual void endLine() = 0;

    void writeItem(TextView text);
    void writeItem(Single number) { put(PlainNumber(number)); }
    void writeItem(Cents amount) { put(PlainNumber(amount)); }
    void writeItem(NextZone);
    /// These would pass for numbers. Write YesNo(flag), and a character as a text.
    void writeItem(std::same_as<bool> auto) = delete;
    void writeItem(std::same_as<char16_t> auto) = delete;
};

}  // namespace zu
