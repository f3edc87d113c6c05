#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/math/Color.h"
#include "engine/scene/Objects.h"
#include "framework/IRandom.h"
#include "framework/RandomExtensions.h"
#include "framework/Vector2z.h"

namespace topfloor {

/// Small answers to small questions, the same everywhere in the game: numbers and angles, vector and colour tweaks,
/// and hierarchy paths; and, from its bases, lists grown by copying (`ListExtensions`) and random picks
/// (`RandomExtensions`), all called through this one name. Called outside their limits (an angle that is not finite,
/// say) they answer a neutral value.
struct FrameworkExtensions : RandomExtensions {
    // Numbers and angles.

    /// What is left after cutting off the whole part towards zero: negative for a negative number.
    static float Fraction(float f);
    /// Cut towards zero; 0 for a number that is not finite or does not fit.
    static int Whole(float f);
    /// Whether f lies between a and b, ends included, whichever is larger.
    static bool InBetween(float f, float a, float b);
    static void Lerp(float& f, float tar, float step);
    static void Lerp(float& f, float a, float tar, float t);
    /// Into -179.99..180.01. An angle that is not finite stays as it is.
    static void To180Deg(float& ang);
    /// Into 0..360. An angle that is not finite stays as it is.
    static void To360Deg(float& ang);

    // Vectors. Each answers a new value.

    /// (v.x, v.y, obj.z)
    static Vec3 Set(Vec3 obj, Vec2 v);
    static Vec3 Set(Vec3 obj, Vec2 v, float z);
    /// (v.x, obj.y, v.z): the ground position set, the height kept.
    static Vec3 Set(Vec3 obj, Vector2z v);
    static Vec2 SetX(Vec2 obj, float x);
    static Vec2 SetY(Vec2 obj, float y);
    static Vec3 SetZ(Vec2 obj, float z);
    static Vec3 SetX(Vec3 obj, float x);
    static Vec3 SetY(Vec3 obj, float y);
    static Vec3 SetZ(Vec3 obj, float z);
    static Vec3 IncX(Vec3 obj, float dx);
    static Vec3 IncY(Vec3 obj, float dy);
    static Vec3 IncZ(Vec3 obj, float dz);
    static Vec2 IncX(Vec2 obj, float dx);
    static Vec2 IncY(Vec2 obj, float dy);
    static Vec3 MultX(Vec3 obj, float factor);
    static Vec3 MultY(Vec3 obj, float factor);
    static Vec3 MultZ(Vec3 obj, float factor);
    /// A vector too short to have a direction comes back unchanged.
    static Vec2 SetLength(Vec2 v, float length);
    static Vec3 SetLength(Vec3 v, float length);
    static Vec2 IncLength(Vec2 v, float dLength);
    static Vec3 IncLength(Vec3 v, float dLength);
    /// (v.x, v.z)
    static Vec2 ToXZ(Vec3 v);
    /// (v.x, v.z)
    static Vec2 ToVector2(Vector2z v);

    // Colours and text.

    static Color SetAlpha(Color c, float alpha);
    /// The negative, opacity kept.
    static Color Reverse(Color c);
    /// RRGGBBAA in upper case, each channel times 255 cut towards zero.
    static std::string ToHex(Color c);
    static std::string ByteToHexString(unsigned char b);

    // Objects and hierarchies.

    template <std::derived_from<Component> T>
    static Ref<T> AddOrGetComponent(SceneObject& object) {
        Ref<T> found = object.GetComponent<T>();
        return found.IsSet() ? found : object.AddComponent<T>();
    }

    /// Copies an object so that `beforeAwake` sees the copy before any of its components wake. The copy is active
    /// when the original is, and the original is left as it was.
    static Ref<SceneObject> Instantiate(const Ref<SceneObject>& original,
                                        const std::function<void(SceneObject&)>& beforeAwake = {});
    template <std::derived_from<Component> T>
    static Ref<T> Instantiate(const Ref<T>& original,
                              const std::type_identity_t<std::function<void(T&)>>& beforeAwake) {
        if (!original.IsSet()) throw std::runtime_error("Failed to instantiate Object null");
        return topfloor::Instantiate(original, {}, beforeAwake);
    }

    /// "/Level/Props/Door" for a Door under Props under the root Level.
    static std::string GetPath(const Transform& node);
    /// This node or the first below it, depth first, whose name is `id`.
    static Ref<Transform> FindDeep(const Transform& node, std::string_view id);
};

} // namespace topfloor
