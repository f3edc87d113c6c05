#include "framework/StringExt.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace topfloor {

namespace {

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

template <class Number>
bool ReadNumber(std::string_view input, Number& result) {
    std::string_view text = Trimmed(input);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    const bool whole = error == std::errc{} && end == text.data() + text.size() && !text.empty();
    result = whole ? value : Number{};
    return whole;
}

} // namespace

bool StringExt::TryConvert(std::string_view input, bool& result) {
    const std::string_view text = Trimmed(input);
    result = SameIgnoringCase(text, "true");
    return result || SameIgnoringCase(text, "false");
}

bool StringExt::TryConvert(std::string_view input, int& result) {
    return ReadNumber(input, result);
}

bool StringExt::TryConvert(std::string_view input, float& result) {
    return ReadNumber(input, result);
}

bool StringExt::TryConvert(std::string_view input, std::string& result) {
    result = std::string(input);
    return true;
}

} // namespace topfloor
