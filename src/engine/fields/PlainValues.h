#pragma once

#include <span>
#include <string>

#include "engine/core/Names.h"
#include "engine/fields/Node.h"
#include "engine/math/Curve.h"
#include "engine/math/Shapes.h"

namespace topfloor {

// How content spells the values that hold no reference. Another overload, declared beside its type, adds a type.

void ReadPlain(const Node& node, bool& value);
void ReadPlain(const Node& node, int& value);
void ReadPlain(const Node& node, float& value);
void ReadPlain(const Node& node, std::string& value);
/// `[x, y, z]`, or one number for every component.
void ReadPlain(const Node& node, Vec2& value);
void ReadPlain(const Node& node, Vec3& value);
void ReadPlain(const Node& node, Vec4& value);
/// Euler angles `[x, y, z]`, or one number for a turn about the vertical.
void ReadPlain(const Node& node, Quat& value);
/// `ff8800`, `ff880080`, or `[r, g, b]` or `[r, g, b, a]` in 0..1.
void ReadPlain(const Node& node, Color& value);
/// `[x, y, width, height]`.
void ReadPlain(const Node& node, Rect& value);
/// One number, or a list of keys: `[time, value]`, `[time, value, slope]` or `[time, value, slopeIn, slopeOut]`.
void ReadPlain(const Node& node, Curve& value);
/// One hexadecimal colour, or a list of `[time, colour]`.
void ReadPlain(const Node& node, Gradient& value);

/// The index of the node's text among `names`, which must hold it.
int ReadChoice(const Node& node, std::span<const std::string_view> names);

/// An enumerator by its name.
template <class Enum>
requires std::is_enum_v<Enum>
void ReadPlain(const Node& node, Enum& value) {
    value = static_cast<Enum>(ReadChoice(node, EnumNames<Enum>()));
}

template <class T>
T ReadAs(const Node& node) {
    T value{};
    ReadPlain(node, value);
    return value;
}

} // namespace topfloor
