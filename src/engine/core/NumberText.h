#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace topfloor {

// Numbers to and from text, the same in every locale.

/// The whole text must be the number, but for blanks round it and a leading sign.
std::optional<int> ParseInt(std::string_view text);
/// The same; what is not finite is no number.
std::optional<float> ParseFloat(std::string_view text);

/// A value that can be shown as text.
using TextValue = std::variant<std::string, bool, int, float, Color, Vec2, Vec3, Quat>;

/// By default: True, 12, 0.3333333 (up to 7 digits), (1.0, 2.5), RGBA(1.000, 0.500, 0.000, 1.000).
///
/// A `format` applies to a number, or to each component: F2 (decimals), N0 (decimals and thousands), P1 (per cent),
/// D3 (leading zeros), G4 (significant digits), or a pattern of 0, #, comma and point with text round it, as "0.0#x".
/// Halves round away from zero. An unknown format throws std::invalid_argument.
std::string ToText(const TextValue& value, std::string_view format = {});

/// Fills numbered items such as {0}, {1:F2} and {2,-8} (padded to a width); {{ and }} are braces.
/// A malformed item, or one beyond the arguments, throws std::invalid_argument.
std::string FormatItems(std::string_view format, std::span<const TextValue> arguments);

} // namespace topfloor
