#pragma once

#include <initializer_list>

#include "core/lib/base/single.h"
#include "core/lib/base/text.h"

namespace zu {

namespace detail {

constexpr bool IsDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

constexpr bool IsLetter(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'Ά' && c <= u'ώ');
}

/// The sheets write "times" as a letter: X, x, Χ or χ.
constexpr bool IsTimesSign(char16_t c) {
    return c == u'X' || c == u'x' || c == u'Χ' || c == u'χ';
}

}  // namespace detail

/// Whether a text states just these figures, in their order, each as the single nearest to it. A sheet
/// whose text quotes a rate holds the text to the rate's constant with it, at compile time, so that a rate
/// changed in its rule cannot leave the old one printed:
///
///     static_assert(StatesFigures(u"-ΟΓΑ Χαρτοσήμου 20% επί παραβόλου ", {ogaLevyPercent}));
///
/// A figure is a run of digits, with a point or a comma between two of them ("0,25"). Digits right after a
/// letter belong to a word ("μ2", "N1041"), save after a sign of times ("X0,25").
consteval bool StatesFigures(TextView text, std::initializer_list<double> figures) {
    const double* expected = figures.begin();
    for (std::size_t at = 0; at < text.size();) {
        if (!detail::IsDigit(text[at])) {
            ++at;
            continue;
        }
        if (at > 0 && detail::IsLetter(text[at - 1]) && !detail::IsTimesSign(text[at - 1])) {
            while (at < text.size() && detail::IsDigit(text[at])) ++at;
            continue;
        }
        double whole = 0;
        double scale = 1;
        bool afterPoint = false;
        for (; at < text.size(); ++at) {
            const char16_t c = text[at];
            const bool isPoint = (c == u'.' || c == u',') && !afterPoint && at + 1 < text.size() &&
                                 detail::IsDigit(text[at + 1]);
            if (isPoint) {
                afterPoint = true;
                continue;
            }
            if (!detail::IsDigit(c)) break;
            whole = whole * 10 + (c - u'0');
            if (afterPoint) scale *= 10;
        }
        if (expected == figures.end() || Single(whole / scale) != Single(*expected)) return false;
        ++expected;
    }
    return expected == figures.end();
}

}  // namespace zu
