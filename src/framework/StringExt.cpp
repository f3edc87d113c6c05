/*
 * Converts text to a bool, int, float or string through overloads picked by the type of `result`,
 * each of which writes `result` whether or not the text fits.
 */
#include "framework/StringExt.h"

#include <algorithm>
#include <cctype>

#include "engine/core/NumberText.h"

namespace topfloor {

namespace {

// The view points into the caller's text, and blank text comes out empty. The casts keep negative
// chars out of isspace, which is undefined for them.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

bool StringExt::TryConvert(std::string_view input, bool& result) {
    const std::string_view text = Trimmed(input);
    result = SameIgnoringCase(text, "true");
    // A true `result` has already matched; otherwise only "false" succeeds. " False " gives false
    // and succeeds, while "no" gives false and fails.
    return result || SameIgnoringCase(text, "false");
}

bool StringExt::TryConvert(std::string_view input, int& result) {
    const std::optional<int> number = ParseInt(input);
    result = number.value_or(0);
    return number.has_value();
}

bool StringExt::TryConvert(std::string_view input, float& result) {
    const std::optional<float> number = ParseFloat(input);
    result = number.value_or(0);
    return number.has_value();
}

bool StringExt::TryConvert(std::string_view input, std::string& result) {
    result = std::string(input);
    return true;
}

} // namespace topfloor
