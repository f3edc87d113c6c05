/*
 * Converts between numbers and text, with formats written as a letter and digits ("F2") or as a
 * pattern ("#,0.0#"). FormatItems finds the items between braces, FillItem reads one, and ToText
 * picks the TextWriter overload for its value. Numbers end up in NumberToText, which leaves all
 * but the G form to LayOut. Fixed decimals are rounded on the decimal digits, not in binary, so
 * the result agrees with the number as it is read. A bad format throws, while text that is no
 * number gives an empty optional.
 */
#include "engine/core/NumberText.h"

#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace topfloor {
namespace {

// Significant digits to which a value is first rounded. Ten are enough for any 32-bit int, such as
// 2147483647.
constexpr int floatDigits = 7;
constexpr int intDigits = 10;
/// The largest precision or width that a format may ask for.
constexpr int formatLimit = 99;

[[noreturn]] void Refuse(std::string_view format) {
    throw std::invalid_argument(fmt::format("bad format '{}'", format));
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    // For blank text npos + 1 is 0, which leaves nothing, and from_chars then reports an error.
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // from_chars accepts no leading plus, so it is dropped here. "+-5" keeps its plus and is
    // refused instead of being read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The number must fill the whole text, so "12px" is refused. The last test keeps out "inf" and
    // "nan", which from_chars reads as floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

// How a number is set out: zeros pad the whole part to `wholeDigits`, and trailing zeros are cut
// from the decimals until `fewestDecimals` are left.
struct Layout {
    int wholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

/// The size of `number` in units of its last decimal. It is rounded as it reads, so 1.005f gives 101 hundredths.
std::string ScaledDigits(double number, int significant, int decimals) {
    std::string digits = fmt::format("{:.{}e}", std::abs(number), significant - 1);
    // The exponent tells how many digits stand before the cut. 1.005f is spelled "1.005000e+00",
    // so two decimals keep 0 + 1 + 2 = 3; one more digit is held to round by, and "1005" becomes
    // "101".
    const int kept = *ParseInt(digits.substr(digits.find('e') + 1)) + 1 + decimals;
    if (kept < 0) return "";
    digits.erase(digits.find('e')).erase(1, 1).resize(kept + 1, '0');

    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    // A carry out of the front adds a digit: 9.99 at one decimal goes from "99" to "100". Zero, or
    // a number that rounds to it, loses all its digits and comes back empty.
    return carry ? "1" + digits : digits.erase(0, digits.find_first_not_of('0'));
}

std::string LayOut(double number, int significant, const Layout& layout) {
    std::string digits = ScaledDigits(number, significant, layout.mostDecimals);
    // Empty digits mean zero, so -0.001 with two decimals reads "0.00" without a minus.
    const bool negative = number < 0 && !digits.empty();
    const std::size_t width = layout.wholeDigits + layout.mostDecimals;
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');

    std::string whole = digits.substr(0, digits.size() - layout.mostDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > layout.fewestDecimals && decimals.ends_with('0')) decimals.pop_back();
    // Commas go in from the right, so that the positions still to come do not shift: "1234567",
    // "1234,567", "1,234,567". The signed size lets `at` fall below zero and end the loop.
    for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, ",");
    return (negative ? "-" : "") + whole + (decimals.empty() ? "" : "." + decimals);
}

std::string ByPattern(double number, int significant, std::string_view format) {
    const std::size_t start = format.find_first_of("0#.");
    if (start == format.npos) Refuse(format);
    const std::string_view pattern = format.substr(start, format.find_first_not_of("0#.,", start) - start);
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view decimals = pattern.substr(std::min(whole.size() + 1, pattern.size()));

    // "#,0.0#" asks for one whole digit, one to two decimals and grouping, so 1234.5 gives
    // "1,234.5". Where the decimals have no '0', npos + 1 makes the fewest 0.
    const Layout layout{static_cast<int>(std::ranges::count(whole, '0')), static_cast<int>(decimals.rfind('0') + 1),
                        static_cast<int>(decimals.size()), whole.find(',') != whole.npos};
    // The percent sign is part of the text around the pattern and is printed with it: 0.25 by "0%"
    // gives "25%".
    if (format.find('%') != format.npos) number *= 100;
    return fmt::format("{}{}{}", format.substr(0, start), LayOut(number, significant, layout),
                       format.substr(start + pattern.size()));
}

std::string NumberToText(double number, int significant, std::string_view format) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
    if (format.empty()) format = "G";

    const auto letter = static_cast<unsigned char>(format.front());
    // Only a letter with nothing but digits after it is a standard form; anything else is taken as
    // a pattern.
    if (!std::isalpha(letter) || format.find_first_not_of("0123456789", 1) != format.npos) {
        return ByPattern(number, significant, format);
    }
    const std::optional<int> precision = ParseInt(format.substr(1));
    // An empty optional compares less than any number, so a bare letter passes and takes its
    // default below.
    if (precision > formatLimit) Refuse(format);
    const int decimals = precision.value_or(2);
    switch (std::toupper(letter)) {
        case 'F': return LayOut(number, significant, {1, decimals, decimals});
        case 'N': return LayOut(number, significant, {1, decimals, decimals, true});
        case 'P': return LayOut(number * 100, significant, {1, decimals, decimals, true}) + " %";
        // The precision is the fewest whole digits here: 7 by "D3" gives "007".
        case 'D': return LayOut(number, significant, {std::max(precision.value_or(1), 1)});
        case 'G': return number == 0 ? "0" : fmt::format("{:.{}G}", number, precision > 0 ? *precision : significant);
        default: Refuse(format);
    }
}

struct TextWriter {
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(int value) const { return NumberToText(value, intDigits, format); }
    std::string operator()(float value) const { return NumberToText(value, floatDigits, format); }
    std::string operator()(Color c) const { return "RGBA" + Components({c.r, c.g, c.b, c.a}, "F3"); }
    std::string operator()(Vec2 v) const { return Components({v.x, v.y}, "F1"); }
    std::string operator()(Vec3 v) const { return Components({v.x, v.y, v.z}, "F1"); }
    std::string operator()(Quat q) const { return Components({q.x, q.y, q.z, q.w}, "F1"); }

    std::string Components(std::initializer_list<float> components, std::string_view usual) const {
        std::string text;
        for (const float component : components) {
            text += (text.empty() ? "(" : ", ") + NumberToText(component, floatDigits, format.empty() ? usual : format);
        }
        return text + ")";
    }

    std::string_view format;
};

/// `item` is what stands between the braces: index[,width][:format].
std::string FillItem(std::string_view item, std::span<const TextValue> arguments) {
    // The head ends at the first colon, so a comma in the format, as in "{0:#,0}", is not taken
    // for the width's.
    const std::string_view head = item.substr(0, item.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(arguments)) Refuse(item);
    if (!width || *width < -formatLimit || *width > formatLimit) Refuse(item);

    const std::string text = ToText(arguments[*index], item.substr(std::min(head.size() + 1, item.size())));
    // A positive width aligns to the right and a negative one to the left: 42 by "{0,-5}" gets
    // three blanks behind it.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

std::string ToText(const TextValue& value, std::string_view format) {
    return std::visit(TextWriter{format}, value);
}

std::string FormatItems(std::string_view format, std::span<const TextValue> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const std::string_view rest = format.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // A doubled brace stands for one. The index moves here and again in the loop, past
            // both.
            text += format[at++];
        } else if (rest.front() == '{' || rest.front() == '}') {
            const std::size_t close = rest.find('}');
            // Position 0 is a closing brace that nothing opened, and npos an item that is not
            // closed.
            if (close == 0 || close == rest.npos) Refuse(format);
            text += FillItem(rest.substr(1, close - 1), arguments);
            at += close;
        } else {
            text += rest.front();
        }
    }
    return text;
}

} // namespace topfloor
