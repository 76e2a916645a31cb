#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace zu {

/// Single precision at rest, double precision inside a formula. Whatever is stored, named or printed
/// is a Single. A result beyond the range of a single stops at its edge, so no study holds an infinity.
class Single {
public:
    constexpr Single(double value = 0) : value_(static_cast<float>(std::clamp(value, -largest, largest))) {}
    constexpr operator double() const { return value_; }

    constexpr Single& operator+=(double amount) { return *this = value_ + amount; }
    constexpr Single& operator-=(double amount) { return *this = value_ - amount; }
    constexpr Single& operator*=(double factor) { return *this = value_ * factor; }

private:
    static constexpr double largest = std::numeric_limits<float>::max();

    float value_;
};

/// A decimal constant of a formula is the single nearest to it: write 0.3_s, never 0.3.
consteval double operator""_s(long double constant) {
    return static_cast<float>(constant);
}

/// A working value that a formula keeps in double precision on purpose: it is neither stored nor printed,
/// and a Single in its place would round it once more and move a cent.
using Unrounded = double;

/// To the nearest whole unit, a half upwards.
inline double RoundToUnit(double amount) {
    return std::floor(amount + 0.5);
}

/// To two decimals, a half upwards.
inline double RoundToCents(double amount) {
    return RoundToUnit(amount * 100) / 100;
}

/// So many percent of an amount, to the cent.
inline double PercentOf(double amount, double percent) {
    return RoundToUnit(amount * percent) / 100;
}

inline bool IsWhole(double value) {
    return value == std::floor(value);
}

}  // namespace zu
