#pragma once

#include <array>
#include <cstdint>
#include <exception>

namespace zu {

// clang-format off
enum class Colour : std::uint8_t {
    Black, Blue, Green, Cyan, Red, Magenta, Brown, White,
    Grey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, BrightWhite,
};
// clang-format on

struct Cell {
    char16_t character = u' ';
    Colour foreground = Colour::White;
    Colour background = Colour::Black;
};

/// The text screen at one moment. Here, unlike in the programs, rows and columns count from 0.
struct Frame {
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    std::array<std::array<Cell, columns>, rows> cells{};
    int cursorRow = 0;
    /// `columns` after a full row, until the next character wraps.
    int cursorColumn = 0;
};

inline constexpr char16_t enterKey = u'\r';
inline constexpr char16_t backspaceKey = u'\b';

/// No key will ever come again.
class InputEnded : public std::exception {
public:
    const char* what() const noexcept override { return "the keyboard input has ended"; }
};

/// The screen, the keyboard and the speaker.
class Terminal {
public:
    virtual ~Terminal() = default;

    virtual void show(const Frame& frame) = 0;
    /// Shows `frame` for as long as it takes a key to come: a character, `enterKey` or `backspaceKey`.
    /// Throws InputEnded.
    virtual char16_t readKey(const Frame& frame) = 0;
    virtual void bell() = 0;
};

}  // namespace zu
