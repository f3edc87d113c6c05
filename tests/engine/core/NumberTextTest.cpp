/*
 * Runs tables of values and texts through ToText, FormatItems, ParseInt and ParseFloat, and
 * compares the results or checks that faulty input is refused.
 */
#include <gtest/gtest.h>

#include "engine/core/NumberText.h"

namespace topfloor {
namespace {

TEST(NumberText, ValuesAreShownAsTheirFormatSays) {
    // Halves round away from zero, on the decimal digits that the float is shown with: 1.005f is
    // stored slightly below 1.005, yet F2 gives 1.01. What rounds to zero loses its minus sign, as
    // -0.004f shows, and D3 counts digits without the sign.
    const struct {
        TextValue value;
        const char* format;
        const char* expected;
    } cases[] = {
        {true, "", "True"},
        {-2147483647, "", "-2147483647"},
        {1.f / 3, "", "0.3333333"},
        {100.f, "", "100"},
        {-0.f, "", "0"},
        {1.5e10f, "", "1.5E+10"},
        {infinity, "F1", "Infinity"},
        {1.005f, "F2", "1.01"},
        {2.5f, "F0", "3"},
        {9.96f, "F1", "10.0"},
        {0.06f, "F1", "0.1"},
        {-0.004f, "F2", "0.00"},
        {0, "F", "0.00"},
        {-1234567, "N0", "-1,234,567"},
        {0.256f, "P1", "25.6 %"},
        {-7, "D3", "-007"},
        {5, "00", "05"},
        {1.5f, "x0.0#!", "x1.5!"},
        {0.25f, "#.##", ".25"},
        {Vec2{1, -2.54f}, "", "(1.0, -2.5)"},
        {Vec3{1, 2, 3}, "F0", "(1, 2, 3)"},
        {Quat{}, "", "(0.0, 0.0, 0.0, 1.0)"},
        {Color{1, 0.5f, 0}, "", "RGBA(1.000, 0.500, 0.000, 1.000)"},
    };
    for (const auto& [value, format, expected] : cases) EXPECT_EQ(ToText(value, format), expected);
}

TEST(NumberText, ItemsAreFilledAndFaultyOnesRefused) {
    const TextValue arguments[] = {3, 0.5f, std::string("Card")};
    // Doubled braces stand for one literal brace. A positive width pads on the left and a negative
    // one on the right, so 3 gets two spaces before it and Card one after it.
    EXPECT_EQ(FormatItems("{2}{0} {{{1:F2}}} [{0,3}|{2,-5}]", arguments), "Card3 {0.50} [  3|Card ]");
    for (const char* faulty : {"{3}", "{-1}", "{0", "0}", "{}", "{0,x}", "{0,9999999}", "{0:Q}", "{0:F999}"}) {
        EXPECT_THROW(FormatItems(faulty, arguments), std::invalid_argument) << faulty;
    }
}

TEST(NumberText, OnlyWholeFiniteNumbersParse) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    // Numbers out of range are refused: 2147483648 is one past the largest int, and 1e99 below is
    // beyond a float.
    for (const char* text : {"", " ", "1.0", "1x", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"1,5", "nan", "inf", "1e99"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

} // namespace
} // namespace topfloor
