#pragma once

#include <optional>

#include "core/lib/base/numbered_table.h"
#include "core/lib/base/single.h"
#include "core/lib/base/text.h"

namespace zu {

// A typed number is an optional sign, digits with an optional point, and an optional exponent.
// One that is too large for a single is no number.

/// No figure of the suite has room for more than ten digits before its point, so no value that is
/// typed may need more. This is the largest single that ten digits show.
inline constexpr double largestTypedNumber = 9'999'998'976;

/// The most characters that a typed number needs: a sign, ten digits, the point and decimals.
inline constexpr int longestTypedNumber = 16;

/// The values that a field can mean. A typed number outside them is refused as a line that holds no
/// number is, and the value in force stays.
struct NumberRange {
    double least = -largestTypedNumber;
    double most = largestTypedNumber;

    bool holds(double value) const { return value >= least && value <= most; }
};

/// Amounts, areas, prices and counts of the trade, none of which is ever below 0.
inline constexpr NumberRange notNegative{.least = 0};

/// A rate in percent: of nothing at all to the whole.
inline constexpr NumberRange percentRange{.least = 0, .most = 100};

/// The value of an answer: the number at its start, 0 when there is none.
Single NumericValue(TextView answer);

/// The value that a line holds, blanks apart; nothing when it holds anything else, or a number outside
/// `range`.
std::optional<Single> ParseNumber(TextView line, NumberRange range = {});

/// The empty answer of a prompt for a value: nothing typed, or blanks alone.
inline bool IsBlank(TextView answer) {
    return answer.find_first_not_of(u' ') == TextView::npos;
}

/// The same as `ParseNumber`, where the empty answer stands for `ifEmpty`.
std::optional<Single> ValueOf(TextView answer, Single ifEmpty, NumberRange range = {});

/// The value of an answer when that is a whole number from `first` to `last`.
std::optional<int> ChoiceOf(TextView answer, int first, int last);

/// The same for a menu whose items are the enumerators from 1 to `last`.
template <typename Item>
std::optional<Item> ItemOf(TextView answer, Item last) {
    const auto number = ChoiceOf(answer, 1, NumberOf(last));
    return number ? std::optional(static_cast<Item>(*number)) : std::nullopt;
}

/// The value of an answer when that is a whole number from 1 up. One beyond any count stops at the
/// largest int.
std::optional<int> OrdinalOf(TextView answer);

/// The two answers that leave most screens.
inline bool IsEmptyOrZero(TextView answer) {
    return answer.empty() || answer == u"0";
}

}  // namespace zu
