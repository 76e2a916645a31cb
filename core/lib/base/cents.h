#pragma once

#include <cmath>
#include <compare>
#include <initializer_list>

#include "core/lib/base/single.h"

namespace zu {

/// An amount in whole cents, for the totals of a sheet. A single holds every cent only below 131072, so a
/// total kept in one could differ from the sum of its lines. Each line is counted as its figure prints
/// it, and the total is the sum of those, to the cent, however large the lines are. The count is a
/// double, which holds whole numbers exactly up to 2^53.
class Cents {
public:
    constexpr Cents() = default;

    /// What a figure with two decimals prints: the amount to the cent, a half away from zero.
    static Cents Of(Single amount) { return Cents(std::round(double(amount) * 100)); }
    /// What a figure without decimals prints.
    static Cents OfWhole(Single amount) { return Cents(std::round(double(amount)) * 100); }
    /// What the lines of these figures with two decimals add up to.
    static Cents SumOf(std::initializer_list<Single> amounts) {
        Cents sum;
        for (const Single amount : amounts) sum += Of(amount);
        return sum;
    }

    /// The amount at so many units of another currency to the unit, to the cent. The product is exact for a
    /// rate of a few binary digits, such as 340.75, so it is rounded only once.
    Cents convertedAt(Single rate) const { return Cents(std::round(count_ * rate)); }

    constexpr double count() const { return count_; }
    /// For a rule that goes on from the total.
    constexpr double amount() const { return count_ / 100; }

    constexpr Cents& operator+=(Cents other) {
        count_ += other.count_;
        return *this;
    }
    friend constexpr Cents operator+(Cents one, Cents other) { return one += other; }
    friend constexpr bool operator==(Cents, Cents) = default;
    friend constexpr auto operator<=>(Cents, Cents) = default;

private:
    explicit constexpr Cents(double count) : count_(count) {}

    double count_ = 0;
};

}  // namespace zu
