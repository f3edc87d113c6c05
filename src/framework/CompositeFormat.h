#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"

namespace topfloor {

/// What a label can put into a format item.
using FormatArgument = std::variant<std::string, bool, int, float, Color, Vec2, Vec3, Quat>;

/// The text a value shows when nothing says how: "True", 42, 3.14, "RGBA(1.000, 0.500, 0.000, 1.000)", "(1.0, 2.0)".
std::string DefaultText(const FormatArgument& value);

/// Fills numbered format items such as "{0} of {1:F2}" with the arguments. An item may give a width after a comma
/// ("{0,5}", "{0,-5}") and a format after a colon: F or N with a number of decimals (N also groups thousands), D with
/// a number of digits, or nothing for the default text. "{{" and "}}" stand for braces. Throws std::invalid_argument
/// for an item without an argument or a broken item.
std::string CompositeFormat(std::string_view format, std::span<const FormatArgument> arguments);

} // namespace topfloor
