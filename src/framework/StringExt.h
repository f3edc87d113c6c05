#pragma once

#include <string>
#include <string_view>

namespace topfloor {

/// Text to a typed value, never failing outward.
struct StringExt {
    /// Reads "true" or "false" in any case, a decimal integer or a number with a decimal point, or takes the text
    /// as it is. The whole text must be used. On failure, `result` gets the type's default and the answer is false.
    static bool TryConvert(std::string_view input, bool& result);
    static bool TryConvert(std::string_view input, int& result);
    static bool TryConvert(std::string_view input, float& result);
    static bool TryConvert(std::string_view input, std::string& result);
};

} // namespace topfloor
