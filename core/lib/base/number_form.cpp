#include "core/lib/base/number_form.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

namespace zu {
namespace {

constexpr int plainDigits = 7;

/// From here on a single has no fraction, and the plain form writes all its digits: an amount is never
/// shortened to an exponent.
constexpr double wholeDigitsFrom = 10'000'000;

/// A magnitude as decimal digits without trailing zeros: 0.digits × 10^point. Zero has no digits.
struct Decimal {
    Text digits;
    int point = 0;

    char16_t digit(int place) const {
        return place >= 0 && place < Length(digits) ? digits[static_cast<std::size_t>(place)] : u'0';
    }

    Text digitsBetween(int from, int to) const {
        Text part;
        for (int place = from; place < to; ++place) part += digit(place);
        return part;
    }
};

Decimal WithoutTrailingZeros(Decimal number) {
    number.digits.erase(number.digits.find_last_not_of(u'0') + 1);
    if (number.digits.empty()) number.point = 0;
    return number;
}

/// Without a precision, the fewest digits that still name this single.
template <typename... Precision>
Decimal DecimalOf(Single value, Precision... precision) {
    std::array<char, 64> form{};
    const char* begin = form.data();
    const char* end = std::to_chars(form.begin(), form.end(), static_cast<float>(std::abs(value)),
                                    std::chars_format::scientific, precision...)
                          .ptr;
    const char* exponent = std::find(begin, end, 'e');
    Decimal number{Text(begin, exponent), exponent == end ? 0 : std::atoi(exponent + 1) + 1};
    std::erase(number.digits, u'.');
    return WithoutTrailingZeros(number);
}

/// The exact digits of a count of cents.
Decimal CentsDecimal(Cents amount) {
    std::array<char, 64> form{};
    const char* begin = form.data();
    const char* end =
        std::to_chars(form.begin(), form.end(), std::abs(amount.count()), std::chars_format::fixed, 0).ptr;
    const Text digits(begin, end);
    return WithoutTrailingZeros({digits, Length(digits) - 2});
}

/// Enough digits to tell a half from its neighbours wherever a number is rounded.
Decimal ExactDecimal(Single value) {
    return DecimalOf(value, 45);
}

/// Keeps the first `count` places, a half going upwards.
Decimal Rounded(Decimal number, int count) {
    const bool upwards = number.digit(count) >= u'5';
    number.digits = Left(number.digits, std::max(count, 0));
    if (!upwards) return WithoutTrailingZeros(number);
    number.digits.erase(number.digits.find_last_not_of(u'9') + 1);
    if (number.digits.empty()) return {u"1", number.point + 1};
    ++number.digits.back();
    return number;
}

Text FixedForm(const Decimal& number) {
    const Text fraction = number.digitsBetween(number.point, Length(number.digits));
    return number.digitsBetween(0, number.point) + (fraction.empty() ? u"" : u".") + fraction;
}

Text ExponentForm(const Decimal& number) {
    const int exponent = number.point - 1;
    const std::string digits = std::to_string(std::abs(exponent));
    return FixedForm({number.digits, 1}) + (exponent < 0 ? u"E-" : u"E+") + (digits.size() < 2 ? u"0" : u"") +
           Text(digits.begin(), digits.end());
}

/// Whether the text ends in an "=" or in an "x" that stands alone, a sign of multiplication.
bool IsFormulaSign(TextView before) {
    const char16_t last = before.back();
    if (last == u'=') return true;
    const bool alone = before.size() == 1 || before[before.size() - 2] == u' ';
    return (last == u'x' || last == u'X') && alone;
}

/// The picture with its field replaced by the magnitude `exact`, a minus sign before it when `negative`.
Text PictureOf(TextView picture, const Decimal& exact, bool negative) {
    const auto first = picture.find(u'#');
    const TextView field = picture.substr(first, picture.rfind(u'#') - first + 1);
    const auto point = field.find(u'.');
    const int decimals = point == TextView::npos ? 0 : Length(field.substr(point + 1));

    const Decimal number = Rounded(exact, exact.point + decimals);
    Text form = negative && !number.digits.empty() ? u"-" : u"";
    form += number.point > 0 ? number.digitsBetween(0, number.point) : u"0";
    if (decimals > 0) form += u"." + number.digitsBetween(number.point, number.point + decimals);

    // A figure that fills its field would touch the picture's text before it, and one written whole
    // beyond its field would run into the text on either side. Only an "=" or a sign of multiplication
    // may touch a figure that fills its field, as a formula is written ("ΣΗΜΕΙΑ=12", "x20%"): a blank
    // there would move the rest of the line out of its columns.
    const int room = Length(field) - Length(form);
    const auto end = first + field.size();
    const bool textBefore = first > 0 && picture[first - 1] != u' ';
    const bool textAfter = end < picture.size() && picture[end] != u' ';
    const bool formulaBefore = first > 0 && IsFormulaSign(picture.substr(0, first));
    if (room > 0 || (room == 0 && (!textBefore || formulaBefore))) {
        return Text(picture).replace(first, field.size(), Blanks(room) + form);
    }
    return Text(picture).replace(first, field.size(),
                                 (textBefore ? u" " : u"") + form + (room < 0 && textAfter ? u" " : u""));
}

}  // namespace

Text BareNumber(Single value) {
    if (value == 0) return u"0";
    const Text sign = value < 0 ? u"-" : u"";
    if (std::abs(value) >= wholeDigitsFrom) return sign + FixedForm(ExactDecimal(value));
    Decimal number = DecimalOf(value);
    if (Length(number.digits) > plainDigits) number = Rounded(ExactDecimal(value), plainDigits);
    return sign + (number.point > -plainDigits ? FixedForm(number) : ExponentForm(number));
}

Text PlainNumber(Single value) {
    return (value < 0 ? u"" : u" ") + BareNumber(value) + u" ";
}

Text PlainNumber(Cents amount) {
    const Decimal number = CentsDecimal(amount);
    if (number.digits.empty()) return u" 0 ";
    return (amount.count() < 0 ? u"-" : u" ") + FixedForm(number) + u" ";
}

Text Picture(TextView picture, Single value) {
    return PictureOf(picture, ExactDecimal(value), value < 0);
}

Text Picture(TextView picture, Cents amount) {
    return PictureOf(picture, CentsDecimal(amount), amount.count() < 0);
}

Text Picture(TextView label, TextView picture, Single value) {
    return Picture(Text(label) + Text(picture), value);
}

Text Picture(TextView label, TextView picture, Cents amount) {
    return Picture(Text(label) + Text(picture), amount);
}

}  // namespace zu
