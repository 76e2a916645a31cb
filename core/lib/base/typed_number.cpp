/*
 * Reads numbers out of typed lines. ReadLeadingNumber does the parsing for all the functions here;
 * NumericValue ignores whatever follows the number, while ParseNumber accepts only blanks there.
 * So "12 m2" is 12 to NumericValue and nothing to ParseNumber.
 */
#include "core/lib/base/typed_number.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace zu {
namespace {

struct LeadingNumber {
    Single value;
    TextView rest;
};

std::optional<LeadingNumber> ReadLeadingNumber(TextView line) {
    line.remove_prefix(std::min(line.find_first_not_of(u' '), line.size()));
    const bool negative = line.starts_with(u'-');
    if (negative || line.starts_with(u'+')) line.remove_prefix(1);
    // std::from_chars takes a minus sign of its own, so "--5" would otherwise come out as 5.
    if (line.starts_with(u'-')) return std::nullopt;

    // Leaving out every other letter keeps "inf" and "nan" from being read.
    const TextView candidate = line.substr(0, line.find_first_not_of(u"0123456789.eE+-"));
    const std::string ascii(candidate.begin(), candidate.end());
    float magnitude = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), magnitude);
    // A text without a number at its start and a magnitude out of a float's range both end here.
    if (error != std::errc()) return std::nullopt;
    return LeadingNumber{negative ? -magnitude : magnitude,
                         line.substr(static_cast<std::size_t>(end - ascii.data()))};
}

}  // namespace

Single NumericValue(TextView answer) {
    const auto number = ReadLeadingNumber(answer);
    return number ? number->value : Single();
}

std::optional<Single> ParseNumber(TextView line, NumberRange range) {
    const auto number = ReadLeadingNumber(line);
    if (!number || !Trimmed(number->rest).empty() || !range.holds(number->value)) return std::nullopt;
    return number->value;
}

std::optional<Single> ValueOf(TextView answer, Single ifEmpty, NumberRange range) {
    return IsBlank(answer) ? std::optional(ifEmpty) : ParseNumber(answer, range);
}

std::optional<int> ChoiceOf(TextView answer, int first, int last) {
    const double value = NumericValue(answer);
    // The range is checked before the cast, so the value fits an int. An empty answer counts as 0.
    if (value < first || value > last || !IsWhole(value)) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<int> OrdinalOf(TextView answer) {
    constexpr int largest = std::numeric_limits<int>::max();
    // 3000000000 gives 2147483647, where ChoiceOf alone would refuse it.
    return NumericValue(answer) > largest ? largest : ChoiceOf(answer, 1, largest);
}

}  // namespace zu
