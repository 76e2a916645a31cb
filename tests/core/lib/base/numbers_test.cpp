/*
 * Checks how numbers are rounded, shown and read: Single and Cents, the plain and the picture
 * form, the figures quoted in texts, and typed input. Many expected values rest on the 24 bits of
 * a single: formulas run in double precision, and digits are lost when the result is stored. The
 * checks of quoted figures are static assertions, so a failure there stops the build and not a
 * test run.
 */
#include <gtest/gtest.h>

#include "core/lib/base/number_form.h"
#include "core/lib/base/quoted_figures.h"
#include "core/lib/base/typed_number.h"
#include "platform/unicode.h"

namespace zu {
namespace {

TEST(Single, RoundsWhenStoredAndNotInsideAFormula) {
    // This is 2^24, above which a single cannot hold odd numbers. The sum is a double and keeps
    // 16777217; stored as a single it falls back to 16777216.
    const Single large = 16777216;
    EXPECT_EQ(large + Single(1), 16777217.0);
    EXPECT_EQ(Single(large + 1), 16777216.0);
    EXPECT_EQ(0.3_s, 0.300000011920928955078125);
    // The product, 3e39, is beyond the largest single of about 3.4e38, and storing it must still
    // leave a finite value.
    EXPECT_TRUE(std::isfinite(Single(Single(3e38) * 10)));
}

// Halves go towards the larger number, so -2.5 gives -2, where std::round would give -3. With
// percentages, 3% of -150.5 is -4.515 and becomes -4.51.
TEST(Single, RoundsAHalfUpwardsBelowZeroToo) {
    // A negative remainder of fees is charged its percent; drachma budgets run to nine digits.
    const struct {
        double rounded;
        double expected;
    } cases[] = {
        {RoundToUnit(2.5), 3},
        {RoundToUnit(-2.5), -2},
        {RoundToUnit(-0.5), 0},
        {RoundToUnit(-0.5000001), -1},
        {RoundToUnit(123456788.5), 123456789},
        {RoundToCents(-0.125), -0.12},
        {RoundToCents(51.635), 51.64},
        {PercentOf(-150.5, 3), -4.51},
        {PercentOf(34075000.5, 0.5_s), 170375},
    };
    for (const auto& [rounded, expected] : cases) EXPECT_DOUBLE_EQ(rounded, expected);
}

TEST(QuotedFigures, ReadsTheFiguresOfATextAsSingles) {
    // Points and commas, a sign of times before a figure, and digits that belong to a word.
    static_assert(StatesFigures(u"     X0,25o/oo =", {0.25}));
    static_assert(StatesFigures(u"-Δαπάνης έργου Χ0.2%(ελάχιστο ποσό ", {0.2_s}));
    static_assert(StatesFigures(u"1.00 - (ΜΟ - 500) / 2000 Χ 0.20 = ........ ", {1, 500, 2000, 0.2}));
    // The 2 of "μ2" belongs to a word, and the row of dots starts no figure, so 500 and 1 are
    // left, in the order of the text.
    static_assert(StatesFigures(u"α. μέχρι και 500 μ2, τότε:................ 1.00", {500, 1}));
    static_assert(StatesFigures(u"Παράβολο N1041=", {}));
    static_assert(StatesFigures(u"το 5000 χ λ .", {5000}));
    // A figure missing, one too many, or another figure.
    static_assert(!StatesFigures(u"ΟΓΑ 20% επί 2", {20}));
    static_assert(!StatesFigures(u"ΟΓΑ 20%", {20, 2}));
    static_assert(!StatesFigures(u"Χαρτόσημο 2%", {2.5}));
    static_assert(!StatesFigures(u"X 1.05 ", {1.5}));
    // A point that no digit follows ends the figure.
    static_assert(StatesFigures(u"2. και 3.", {2, 3}));
}

TEST(NumberForm, PlainNumbers) {
    // A blank or a minus comes first and a blank last, and a zero before the point is dropped.
    // Fractions keep seven digits, so 100000.25 shows as 100000.3. Whole numbers show the single
    // that is stored: 123456789 becomes 123456792.
    const std::pair<double, const char*> cases[] = {
        {0, " 0 "},
        {-0.0, " 0 "},
        {3, " 3 "},
        {12.5, " 12.5 "},
        {0.2, " .2 "},
        {-0.05, "-.05 "},
        {1200, " 1200 "},
        {0.00001, " .00001 "},
        {1e-9, " 1E-09 "},
        {1.0 / 3, " .3333333 "},
        {100000.25, " 100000.3 "},
        {9999999, " 9999999 "},
        {1e7, " 10000000 "},
        {12345678, " 12345678 "},
        {123456789, " 123456792 "},
        {-16777217, "-16777216 "},
    };
    for (const auto& [value, form] : cases) EXPECT_EQ(ToUtf8(PlainNumber(value)), form);
}

TEST(NumberForm, Pictures) {
    // In a picture halves go away from zero, so -2.5 gives -3, unlike RoundToUnit. A value that
    // rounds to zero loses its minus, as -0.001 does. A number too wide for its field keeps all
    // its digits and pushes the rest of the text to the right: 123456.5 in "###.##" gives
    // "123456.50".
    const std::tuple<TextView, double, const char*> cases[] = {
        {u"#####.##", 1994.57, " 1994.57"},
        {u"#.####", 0.7875, "0.7875"},
        {u"##.##", 0.125, " 0.13"},
        {u"##.##", 0.005001, " 0.01"},
        {u"##.##", 0.00009, " 0.00"},
        {u"##.##", -0.001, " 0.00"},
        {u"##.##", 9.999, "10.00"},
        {u"####", 0, "   0"},
        {u"####", 2.5, "   3"},
        {u"####", -2.5, "  -3"},
        {u"####", 0.5, "   1"},
        {u"#########", 17037500, " 17037500"},
        {u"###.##", 123456.5, "123456.50"},
        {u" X #.## =    ", 0.35, " X 0.35 =    "},
        {u"ΣΗΜΕΙΑ=##", 9, "ΣΗΜΕΙΑ= 9"},
        {u"ΣΗΜΕΙΑ=##", 12, "ΣΗΜΕΙΑ=12"},
        {u"990.00 x##% =", 20, "990.00 x20% ="},
        {u"Max##", 20, "Max 20"},
        {u"α)Ι.Κ.Α#######.## x ", 2500000, "α)Ι.Κ.Α 2500000.00 x "},
        {u"------####.##", 1607.5, "------ 1607.50"},
        {u"##.##% =", 16.5, "16.50% ="},
        {u"  Χαρ+Δαπ#####.## 1229", 25208.93, "  Χαρ+Δαπ 25208.93 1229"},
        {u"KH=#####.##", 8398150, "KH= 8398150.00"},
        {u"######.##...3518", 2998149.75, "2998149.75 ...3518"},
        {u"  Χαρ+Δαπ#####.## 1229", 312657.41, "  Χαρ+Δαπ 312657.41 1229"},
    };
    for (const auto& [picture, value, form] : cases) EXPECT_EQ(ToUtf8(Picture(picture, value)), form);
}

TEST(NumberForm, PicturesOfCents) {
    // 390692.96 has no single of its own: the nearest prints 390692.97.
    const Cents total = Cents::Of(390000.5) + Cents::Of(692.46);
    EXPECT_EQ(Picture(u"#####.##", total), u"390692.96");
    EXPECT_EQ(Picture(u"#######", total), u" 390693");
    EXPECT_EQ(Picture(u"##.##", Cents::Of(-0.125) + Cents::Of(0.12)), u"-0.01");
    EXPECT_EQ(Picture(u"Σύνολο #.##", Cents()), u"Σύνολο 0.00");
    // The sum is odd and above 2^24, so a single would have to round it; Cents keeps the last
    // digit.
    EXPECT_EQ(PlainNumber(Cents::OfWhole(9'000'001) + Cents::OfWhole(8'000'000)), u" 17000001 ");
    EXPECT_EQ(PlainNumber(Cents::Of(0.25) + Cents::Of(0.25)), u" .5 ");
    EXPECT_EQ(PlainNumber(Cents()), u" 0 ");
    // A figure without decimals counts what it prints.
    EXPECT_EQ(Cents::OfWhole(1000.4) + Cents::OfWhole(1000.4), Cents::OfWhole(2000));
}

TEST(TypedNumber, ReadsTheNumberAtTheStartOrTheWholeLine) {
    // Each case gives the text, the value NumericValue reads from its start, and whether
    // ParseNumber takes the whole line. "12,5" reads as 12 up to the comma but is refused as a
    // number, and "1e39", too large for a single, reads as 0.
    const std::tuple<TextView, Single, bool> cases[] = {
        {u"12.5", 12.5, true},
        {u" -.5 ", -0.5, true},
        {u"+3.", 3, true},
        {u"1E1", 10, true},
        {u"016", 16, true},
        {u"12,5", 12, false},
        {u"7e", 7, false},
        {u"0x10", 0, false},
        {u"inf", 0, false},
        {u"nan", 0, false},
        {u"1e39", 0, false},
        {u"--1", 0, false},
        {u".", 0, false},
        {u"ΑΒ", 0, false},
        {u"", 0, false},
        // Ten digits show the single just below 10^10, but not 10^10, which a longer number reads as.
        {u"9999998976", 9999998976, true},
        {u"-9999998976", -9999998976, true},
        {u"9999999999", 1e10, false},
        {u"99999999999999999999", 1e20, false},
    };
    for (const auto& [typed, value, isNumber] : cases) {
        EXPECT_EQ(NumericValue(typed), value) << ToUtf8(typed);
        EXPECT_EQ(ParseNumber(typed).has_value(), isNumber) << ToUtf8(typed);
    }
    // A blank line takes the offered value. A lone point, below, is not blank and gives nothing.
    for (const TextView blank : {u"", u" ", u"    "}) EXPECT_EQ(ValueOf(blank, 7), 7);
    EXPECT_EQ(ValueOf(u" 5 ", 7), 5);
    EXPECT_FALSE(ValueOf(u" . ", 7));
    EXPECT_FALSE(ParseNumber(u"-0.5", notNegative));
    EXPECT_EQ(ParseNumber(u"100", percentRange), 100);
    EXPECT_FALSE(ParseNumber(u"100.01", percentRange));
    // The limit applies to what is typed: the offered -7 comes back for an empty line, although a
    // typed negative number would be refused.
    EXPECT_EQ(ValueOf(u"", -7, notNegative), -7);
    // The value has to be whole, not the spelling, so "5.0" counts as 5 while "2.5" is refused. An
    // empty line is no choice either.
    EXPECT_EQ(ChoiceOf(u"5.0", 1, 5), 5);
    for (const TextView refused : {u"", u"0", u"6", u"2.5", u"1e30"}) EXPECT_FALSE(ChoiceOf(refused, 1, 5));
}

}  // namespace
}  // namespace zu
