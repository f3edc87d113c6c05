/*
 * Turns a format string and typed arguments into text. CompositeFormat scans the string once,
 * copies literal characters, and splits each item into index, width and number format. Formatted
 * then picks the text by the argument's type, going through FormatNumber for numbers and
 * Components for vectors and colours, and Aligned pads the result. Malformed items end in
 * std::invalid_argument, so no partial text is returned.
 */
#include "framework/CompositeFormat.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace topfloor {

namespace {

/// The number after a format letter, or `fallback` when there is none.
int Digits(std::string_view numberFormat, int fallback) {
    // A lone letter takes the fallback. Otherwise the whole rest must be a number from 0 to 99:
    // "F3" gives 3, while "F3x", "F-1" and "F100" throw.
    if (numberFormat.size() < 2) return fallback;
    int digits = fallback;
    const auto [end, error] =
        std::from_chars(numberFormat.data() + 1, numberFormat.data() + numberFormat.size(), digits);
    if (error != std::errc{} || end != numberFormat.data() + numberFormat.size() || digits < 0 || digits > 99) {
        throw std::invalid_argument("A format item has an unknown format: " + std::string(numberFormat));
    }
    return digits;
}

// Expects plain decimal text. Commas go in from the right, so an insertion does not shift the
// positions still to come: "-1234567.89" becomes "-1234,567.89", then "-1,234,567.89". `start`
// keeps a comma from landing right behind the minus sign.
std::string GroupThousands(std::string number) {
    const std::size_t start = number.starts_with('-') ? 1 : 0;
    std::size_t end = number.find('.');
    if (end == std::string::npos) end = number.size();
    for (std::size_t at = end; at > start + 3; at -= 3) number.insert(at - 3, ",");
    return number;
}

std::string FormatNumber(double number, bool whole, std::string_view numberFormat) {
    if (numberFormat.empty()) return whole ? fmt::format("{}", static_cast<long long>(number)) : std::string();
    // The letter may be in either case. The cast matters because std::toupper is undefined for a
    // negative char.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(numberFormat.front())));
    switch (letter) {
        case 'F': return fmt::format("{:.{}f}", number, Digits(numberFormat, 2));
        case 'N': return GroupThousands(fmt::format("{:.{}f}", number, Digits(numberFormat, 2)));
        case 'D':
            if (!whole) break;
            // The sign is written apart so that the digit count leaves it out: -5 with "D3" gives
            // "-005", where padding the signed number would give "-05". Negating the double also
            // copes with the smallest int, whose positive counterpart does not fit in an int.
            return number < 0 ? fmt::format("-{:0{}}", static_cast<long long>(-number), Digits(numberFormat, 1))
                              : fmt::format("{:0{}}", static_cast<long long>(number), Digits(numberFormat, 1));
        default: break;
    }
    throw std::invalid_argument("A format item has an unknown format: " + std::string(numberFormat));
}

/// Vectors and colours take a number format for each of their components.
template <class... Parts>
std::string Components(std::string_view opening, std::string_view numberFormat, Parts... parts) {
    // The caller's opening brings its own bracket, and the closing one is shared. Parts count as
    // fractional numbers, so a D format throws here.
    std::string text(opening);
    bool first = true;
    for (float part : {parts...}) {
        text += first ? "" : ", ";
        text += FormatNumber(part, false, numberFormat);
        first = false;
    }
    return text + ")";
}

std::string Formatted(const FormatArgument& value, std::string_view numberFormat) {
    // An empty format must leave here, since the default text differs by type: a float shows its
    // shortest form and a vector one decimal per component.
    if (numberFormat.empty()) return DefaultText(value);
    if (const int* whole = std::get_if<int>(&value)) return FormatNumber(*whole, true, numberFormat);
    if (const float* number = std::get_if<float>(&value)) return FormatNumber(*number, false, numberFormat);
    if (const Color* c = std::get_if<Color>(&value)) return Components("RGBA(", numberFormat, c->r, c->g, c->b, c->a);
    if (const Vec2* v = std::get_if<Vec2>(&value)) return Components("(", numberFormat, v->x, v->y);
    if (const Vec3* v = std::get_if<Vec3>(&value)) return Components("(", numberFormat, v->x, v->y, v->z);
    if (const Quat* q = std::get_if<Quat>(&value)) return Components("(", numberFormat, q->x, q->y, q->z, q->w);
    // Strings and bools have no number format, so one given for them is ignored rather than
    // refused.
    return DefaultText(value);
}

// A positive width pads on the left and a negative one on the right: "42" becomes "   42" at 5 and
// "42   " at -5. Longer text is kept whole.
std::string Aligned(std::string text, int width) {
    const std::size_t size = static_cast<std::size_t>(std::abs(width));
    if (text.size() >= size) return text;
    const std::string padding(size - text.size(), ' ');
    return width < 0 ? text + padding : padding + text;
}

int ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The entire text must be the number. std::from_chars skips no blanks, so "{0, 5}" is broken,
    // and so is "{}" with its empty index.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) {
        throw std::invalid_argument("A format item is broken: {" + std::string(text) + "}");
    }
    return value;
}

} // namespace

std::string DefaultText(const FormatArgument& value) {
    struct {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(int whole) const { return fmt::format("{}", whole); }
        std::string operator()(float number) const { return fmt::format("{}", number); }
        std::string operator()(Color c) const { return Components("RGBA(", "F3", c.r, c.g, c.b, c.a); }
        std::string operator()(Vec2 v) const { return Components("(", "F1", v.x, v.y); }
        std::string operator()(Vec3 v) const { return Components("(", "F1", v.x, v.y, v.z); }
        std::string operator()(Quat q) const { return Components("(", "F1", q.x, q.y, q.z, q.w); }
    } text;
    return std::visit(text, value);
}

std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    for (std::size_t at = 0; at < format.size(); ++at) {
        const char c = format[at];
        // Doubled braces are tested first, or the first of a pair would be taken for an item or a
        // lone brace: "{{0}}" comes out as "{0}".
        if ((c == '{' || c == '}') && at + 1 < format.size() && format[at + 1] == c) {
            text += c;
            ++at;
            continue;
        }
        if (c == '}') throw std::invalid_argument("A format has a lone }: " + std::string(format));
        if (c != '{') {
            text += c;
            continue;
        }
        const std::size_t close = format.find('}', at);
        if (close == std::string_view::npos)
            throw std::invalid_argument("A format has a lone {: " + std::string(format));
        std::string_view item = format.substr(at + 1, close - at - 1);
        std::string_view numberFormat;
        // The format is cut off before the comma is looked for, so a comma after the colon is not
        // read as a width. "{0,-8:F2}" splits into "F2", then -8, then index 0.
        if (const std::size_t colon = item.find(':'); colon != std::string_view::npos) {
            numberFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        if (const std::size_t comma = item.find(','); comma != std::string_view::npos) {
            width = ReadInt(item.substr(comma + 1));
            item = item.substr(0, comma);
        }
        const int index = ReadInt(item);
        // ReadInt accepts a minus sign, so an index such as -1 has to be caught here.
        if (index < 0 || index >= static_cast<int>(arguments.size())) {
            throw std::invalid_argument(
                fmt::format("A format item asks for argument {} of {}", index, arguments.size()));
        }
        text += Aligned(Formatted(arguments[index], numberFormat), width);
        // The loop's own increment then steps past the closing brace. Inserted text is not scanned
        // again, so braces inside an argument stay as they are.
        at = close;
    }
    return text;
}

} // namespace topfloor
