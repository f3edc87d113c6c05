/*
 * Small helpers for numbers, angles, vectors, colours and scene nodes. The scalar Lerp and angle
 * functions change their argument in place, while the vector and colour ones take copies and
 * return the result, which the caller has to use. The node helpers walk the transform tree by
 * recursion, GetPath upwards and FindDeep downwards.
 */
#include "framework/FrameworkExtensions.h"

#include <cmath>
#include <cstdint>

namespace topfloor {

namespace {

/// Beyond this, stepping by whole turns would lose precision or never arrive, so the angle is reduced first.
constexpr float largeAngle = 3600;

} // namespace

// The sign is kept: -1.25 gives -0.25.
float FrameworkExtensions::Fraction(float f) {
    return f - std::trunc(f);
}

int FrameworkExtensions::Whole(float f) {
    // The limit is the largest float below 2^31. The negated comparison also sends NaN to 0,
    // because comparing with NaN is false.
    const float whole = std::trunc(f);
    // Casting a number that does not fit in an int is undefined.
    if (!(std::fabs(whole) <= 2147483520.f)) return 0;
    return static_cast<int>(whole);
}

// The bounds may come in either order and both count as inside.
bool FrameworkExtensions::InBetween(float f, float a, float b) {
    return f >= std::min(a, b) && f <= std::max(a, b);
}

// Starts from the present value of `f`, so repeated calls close in on `tar`: with a step of 0.5,
// 10 moves towards 20 by way of 15 and 17.5. The qualified name is needed because the member
// functions hide the free Lerp.
void FrameworkExtensions::Lerp(float& f, float tar, float step) {
    f = topfloor::Lerp(f, tar, step);
}

// The earlier value of `f` plays no part; the result depends on `a`, `tar` and `t` alone.
void FrameworkExtensions::Lerp(float& f, float a, float tar, float t) {
    f = topfloor::Lerp(a, tar, t);
}

// Brings the angle to about -180..180: 190 becomes -170. The bounds sit a hundredth of a degree
// off, so 180 stays put despite small rounding errors, and -180 turns into 180.
void FrameworkExtensions::To180Deg(float& ang) {
    if (!std::isfinite(ang)) return;
    if (std::fabs(ang) > largeAngle) ang = std::fmod(ang, 360.f);
    while (ang > 180.01f) ang -= 360;
    while (ang < -179.99f) ang += 360;
}

void FrameworkExtensions::To360Deg(float& ang) {
    // Infinity and NaN have no equivalent angle and are left alone.
    if (!std::isfinite(ang)) return;
    // std::fmod keeps the sign, so the loops are still needed: -3690 becomes -90 here and then
    // 270.
    if (std::fabs(ang) > largeAngle) ang = std::fmod(ang, 360.f);
    while (ang < 0) ang += 360;
    while (ang > 360) ang -= 360;
}

Vec3 FrameworkExtensions::Set(Vec3 obj, Vec2 v) {
    return {v.x, v.y, obj.z};
}
// The first vector merely selects the overload, as all three components are replaced.
Vec3 FrameworkExtensions::Set(Vec3, Vec2 v, float z) {
    return {v.x, v.y, z};
}
// A Vector2z lies in the ground plane of x and z, so the height y is kept.
Vec3 FrameworkExtensions::Set(Vec3 obj, Vector2z v) {
    return {v.x, obj.y, v.z};
}
Vec2 FrameworkExtensions::SetX(Vec2 obj, float x) {
    return {x, obj.y};
}
Vec2 FrameworkExtensions::SetY(Vec2 obj, float y) {
    return {obj.x, y};
}
// Widens the flat vector to three components instead of replacing one.
Vec3 FrameworkExtensions::SetZ(Vec2 obj, float z) {
    return {obj.x, obj.y, z};
}
Vec3 FrameworkExtensions::SetX(Vec3 obj, float x) {
    return {x, obj.y, obj.z};
}
Vec3 FrameworkExtensions::SetY(Vec3 obj, float y) {
    return {obj.x, y, obj.z};
}
Vec3 FrameworkExtensions::SetZ(Vec3 obj, float z) {
    return {obj.x, obj.y, z};
}
Vec3 FrameworkExtensions::IncX(Vec3 obj, float dx) {
    return {obj.x + dx, obj.y, obj.z};
}
Vec3 FrameworkExtensions::IncY(Vec3 obj, float dy) {
    return {obj.x, obj.y + dy, obj.z};
}
Vec3 FrameworkExtensions::IncZ(Vec3 obj, float dz) {
    return {obj.x, obj.y, obj.z + dz};
}
Vec2 FrameworkExtensions::IncX(Vec2 obj, float dx) {
    return {obj.x + dx, obj.y};
}
Vec2 FrameworkExtensions::IncY(Vec2 obj, float dy) {
    return {obj.x, obj.y + dy};
}
Vec3 FrameworkExtensions::MultX(Vec3 obj, float factor) {
    return {obj.x * factor, obj.y, obj.z};
}
Vec3 FrameworkExtensions::MultY(Vec3 obj, float factor) {
    return {obj.x, obj.y * factor, obj.z};
}
Vec3 FrameworkExtensions::MultZ(Vec3 obj, float factor) {
    return {obj.x, obj.y, obj.z * factor};
}

// A vector no longer than tinyLength has no usable direction, and dividing by its length could
// blow up, so it comes back unchanged. Otherwise (3, 4) set to 10 is scaled by 2 to (6, 8).
Vec2 FrameworkExtensions::SetLength(Vec2 v, float length) {
    const float current = topfloor::Length(v);
    return current > tinyLength ? v * (length / current) : v;
}
Vec3 FrameworkExtensions::SetLength(Vec3 v, float length) {
    const float current = topfloor::Length(v);
    return current > tinyLength ? v * (length / current) : v;
}
// A negative `dLength` shortens, and one beyond the current length flips the direction: (3, 4)
// with -10 is scaled by -1 to (-3, -4).
Vec2 FrameworkExtensions::IncLength(Vec2 v, float dLength) {
    const float current = topfloor::Length(v);
    return current > tinyLength ? v * ((current + dLength) / current) : v;
}
Vec3 FrameworkExtensions::IncLength(Vec3 v, float dLength) {
    const float current = topfloor::Length(v);
    return current > tinyLength ? v * ((current + dLength) / current) : v;
}
Vec2 FrameworkExtensions::ToXZ(Vec3 v) {
    return {v.x, v.z};
}
Vec2 FrameworkExtensions::ToVector2(Vector2z v) {
    return {v.x, v.z};
}

Color FrameworkExtensions::SetAlpha(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Alpha is kept, and channels above 1 turn negative because nothing is clamped.
Color FrameworkExtensions::Reverse(Color c) {
    return {1 - c.r, 1 - c.g, 1 - c.b, c.a};
}

std::string FrameworkExtensions::ToHex(Color c) {
    const auto channel = [](float value) {
        const double scaled = std::trunc(static_cast<double>(value) * 255);
        // Only the low eight bits are kept; a channel that is not a number counts as 0.
        if (!std::isfinite(scaled)) return static_cast<unsigned char>(0);
        // std::fmod comes before the cast so that a huge channel still fits the integer: 2.0
        // scales to 510, leaves 254 and gives "FE".
        return static_cast<unsigned char>(static_cast<std::int64_t>(std::fmod(scaled, 256.0)) & 0xFF);
    };
    return ByteToHexString(channel(c.r)) + ByteToHexString(channel(c.g)) + ByteToHexString(channel(c.b)) +
           ByteToHexString(channel(c.a));
}

std::string FrameworkExtensions::ByteToHexString(unsigned char b) {
    static constexpr std::string_view digits = "0123456789ABCDEF";
    // The high half comes first and small values keep their leading zero: 7 gives "07".
    return {digits[b >> 4], digits[b & 0xF]};
}

Ref<SceneObject> FrameworkExtensions::Instantiate(const Ref<SceneObject>& original,
                                                  const std::function<void(SceneObject&)>& beforeAwake) {
    if (!original.IsSet()) throw std::runtime_error("Failed to instantiate Object null");
    // The engine's copy already wakes only after its set-up has run, and keeps the original's own switch.
    Ref<SceneObject> copy = topfloor::Instantiate(original, {}, beforeAwake);
    if (!copy.IsSet()) throw std::runtime_error("Failed to instantiate Object " + original->Path());
    return copy;
}

// The recursion puts the root's name first, so a node Hand below Arm below Body gives
// "/Body/Arm/Hand".
std::string FrameworkExtensions::GetPath(const Transform& node) {
    const Ref<Transform> parent = node.Parent();
    const std::string own = "/" + node.Name();
    return parent.IsSet() ? GetPath(*parent) + own : own;
}

// Searches depth first and starts with the node itself, so a match deep under the first child wins
// over the second child. The result is empty when no name matches.
Ref<Transform> FrameworkExtensions::FindDeep(const Transform& node, std::string_view id) {
    if (node.Name() == id) return Ref<Transform>(const_cast<Transform*>(&node));
    for (int i = 0; i < node.ChildCount(); ++i) {
        if (Ref<Transform> found = FindDeep(node.Child(i), id); found.IsSet()) return found;
    }
    return nullptr;
}

} // namespace topfloor
