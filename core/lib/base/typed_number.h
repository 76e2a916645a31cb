#pragma once

#include <optional>

#include "core/lib/base/numbered_table.h"
#include "core/lib/base/single.h"
#include "core/lib/base/text.h"

namespace zu {

// A typed number is an optional sign, digits with an optional point, and an optional exponent.
// One that is too large for a single is no number.

/// The value of an answer: the number at its start, 0 when there is none.
Single NumericValue(TextView answer);

/// The number that a line holds, blanks apart; nothing when it holds anything else.
std::optional<Single> ParseNumber(TextView line);

/// The empty answer of a prompt for a value: nothing typed, or blanks alone.
inline bool IsBlank(TextView answer) {
    return answer.find_first_not_of(u' ') == TextView::npos;
}

/// The same as `ParseNumber`, where the empty answer stands for `ifEmpty`.
std::optional<Single> ValueOf(TextView answer, Single ifEmpty);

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
