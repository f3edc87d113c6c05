#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "engine/scene/Objects.h"
#include "framework/IRandom.h"
#include "framework/Vector2z.h"

namespace topfloor {

namespace detail {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

} // namespace detail

/// An element type whose slots can be empty: a Ref, a pointer or an optional.
template <class T>
concept Nullable = std::derived_from<T, Handle> || std::is_pointer_v<T> || detail::IsOptional<T>::value;

/// An element that carries its own pick weight, directly or behind a Ref or pointer.
template <class T>
concept Weighted = requires(const T& element) {
    { element->ReturnChance() } -> std::convertible_to<float>;
}
|| requires(const T& element) {
    { element.ReturnChance() } -> std::convertible_to<float>;
};

/// A callback that is handed one element of a list by reference, and may replace it.
template <class T>
using RefAction = std::function<void(T&)>;

/// Small answers to small questions, the same everywhere in the game: lists grown by copying, random picks, vector and
/// colour tweaks, angles and hierarchy paths.
///
/// The array helpers never change their input: they return a new list, which the caller stores back. Helpers that act
/// on a list in place say so. Called outside their limits (an empty list, an absent element, everything excluded, an
/// angle that is not finite) they answer a neutral value instead of hanging or reading out of bounds.
struct FrameworkExtensions {
    // Empty slots.

    /// True of a slot that holds nothing. Values such as numbers are never empty.
    template <class T>
    static bool IsEmptySlot(const T& value) {
        if constexpr (std::derived_from<T, Handle>) {
            return !value.IsSet();
        } else if constexpr (std::is_pointer_v<T>) {
            return value == nullptr;
        } else if constexpr (detail::IsOptional<T>::value) {
            return !value.has_value();
        } else {
            return false;
        }
    }

    /// What a new slot holds: null, 0 or a colour of all zeros.
    template <class T>
    static T EmptyValue() {
        if constexpr (std::same_as<T, Color>) {
            return colors::clear;
        } else {
            return T{};
        }
    }

    // Arrays grown and shrunk by copying.

    /// A copy that is `increment` longer, the new slots empty.
    template <class T>
    static std::vector<T> Increase(const std::vector<T>& values, int increment) {
        std::vector<T> grown(values);
        grown.resize(values.size() + static_cast<std::size_t>(std::max(increment, 0)), EmptyValue<T>());
        return grown;
    }

    template <class T>
    static std::vector<T> Add(const std::vector<T>& array, const T& val) {
        std::vector<T> grown = Increase(array, 1);
        grown.back() = val;
        return grown;
    }

    /// Fills the first empty slot in place, or grows the array by `increaseN` slots when there is none. An `increaseN`
    /// below 1 grows by one slot.
    template <Nullable T>
    static std::vector<T>& AddOrPopulate(std::vector<T>& array, const T& val, int increaseN = 10) {
        for (T& slot : array) {
            if (IsEmptySlot(slot)) {
                slot = val;
                return array;
            }
        }
        const std::size_t oldLength = array.size();
        array = Increase(array, std::max(increaseN, 1));
        array[oldLength] = val;
        return array;
    }

    /// A copy one longer with `val` right after index `n`; when `n` is no index of the array, the last slot is empty.
    template <class T>
    static std::vector<T> AddAt(const std::vector<T>& array, const T& val, int n) {
        std::vector<T> grown;
        grown.reserve(array.size() + 1);
        for (std::size_t i = 0; i < array.size(); ++i) {
            grown.push_back(array[i]);
            if (static_cast<int>(i) == n) grown.push_back(val);
        }
        if (grown.size() == array.size()) grown.push_back(EmptyValue<T>());
        return grown;
    }

    /// A copy without the first element equal to `obj`; an unchanged copy when there is none.
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& source, const T& obj) {
        std::vector<T> shrunk(source);
        const auto found = std::find(shrunk.begin(), shrunk.end(), obj);
        if (found != shrunk.end()) shrunk.erase(found);
        return shrunk;
    }

    /// A copy without the element at `index`. Throws std::out_of_range for an index outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
        if (index < 0 || index >= static_cast<int>(source.size())) {
            throw std::out_of_range("RemoveAt: no element at index " + std::to_string(index));
        }
        std::vector<T> shrunk(source);
        shrunk.erase(shrunk.begin() + index);
        return shrunk;
    }

    /// The index of the first element that is not empty and equals `obj`; -1 when there is none.
    template <class T>
    static int IndexOf(const std::vector<T>& source, const T& obj) {
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (!IsEmptySlot(source[i]) && source[i] == obj) return static_cast<int>(i);
        }
        return -1;
    }

    template <class T>
    static T FirstOrDefault(const std::vector<T>& source) {
        return source.empty() ? EmptyValue<T>() : source.front();
    }

    /// Calls `func` with each index in order.
    template <class T, class F>
    requires std::invocable<F, int> &&(!std::invocable<F, T&>)static void Run(const std::vector<T>& arr, F&& func) {
        for (int i = 0; i < static_cast<int>(arr.size()); ++i) func(i);
    }

    /// Calls `func` on each element by reference, so that it may replace it.
    template <class T>
    static std::vector<T>& Run(std::vector<T>& arr, const std::type_identity_t<RefAction<T>>& func) {
        for (T& element : arr) func(element);
        return arr;
    }

    /// Removes every element equal to `obj`, in place.
    template <class T>
    static void RemoveAll(std::vector<T>& list, const T& obj) {
        std::erase(list, obj);
    }

    // Uniform picks, from the engine's random numbers.

    /// A random element; empty for an empty list.
    template <class T>
    static T Random(const std::vector<T>& vals) {
        if (vals.empty()) return EmptyValue<T>();
        return vals[topfloor::Random::Range(0, static_cast<int>(vals.size()))];
    }

    /// A random index; -1 for an empty list.
    template <class T>
    static int RandomIndex(const std::vector<T>& vals) {
        return vals.empty() ? -1 : topfloor::Random::Range(0, static_cast<int>(vals.size()));
    }

    template <class T>
    static T ReturnRandom(const std::vector<T>& list) {
        return Random(list);
    }

    /// Draws until the element is not one of `itemsToExclude`; empty when every element is excluded.
    template <class T>
    static T ReturnRandom(const std::vector<T>& list, const std::vector<T>& itemsToExclude) {
        const auto excluded = [&](const T& item) {
            return std::find(itemsToExclude.begin(), itemsToExclude.end(), item) != itemsToExclude.end();
        };
        if (std::all_of(list.begin(), list.end(), excluded)) return EmptyValue<T>();
        while (true) {
            const T& drawn = list[topfloor::Random::Range(0, static_cast<int>(list.size()))];
            if (!excluded(drawn)) return drawn;
        }
    }

    /// Takes a random element out of the list; empty for an empty list. `index` gets the index drawn.
    template <class T>
    static T RandomValueAndRemove(std::vector<T>& list, int& index) {
        index = topfloor::Random::Range(0, static_cast<int>(list.size()));
        if (list.empty() || index < 0 || index >= static_cast<int>(list.size())) return EmptyValue<T>();
        T taken = list[index];
        list.erase(list.begin() + index);
        return taken;
    }
    template <class T>
    static T RandomValueAndRemove(std::vector<T>& list) {
        int index = 0;
        return RandomValueAndRemove(list, index);
    }

    /// Swaps each position with one drawn from the whole list, in place. Not every order is equally likely, and the
    /// game's randomness is tuned to that.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) {
            const int j = topfloor::Random::Range(0, count);
            std::swap(list[i], list[j]);
        }
    }

    static void Random(float& f);
    static void Random(float& f, float max);
    static void Random(float& f, float min, float max);
    static void Random(int& i, int max);
    static void Random(int& i, int min, int max);
    /// Opaque, with each channel drawn in the order red, green, blue.
    static void Random(Color& colour);
    static void Random(Vec3& vector);
    static void Random(Vec2& vector);
    /// Somewhere between v.x and v.y.
    static float GetRandom(Vec2 v);
    /// One of the two ends, each half the time.
    static float GetRandomChoice(Vec2 v);
    /// Each component between the bounds' components, drawn in the order x, y, z.
    static void MixRandom(Vec3& me, Vec3 firstBound, Vec3 secondBound);

    // Weighted picks, from the source kept for picks. An element of weight 0 is never drawn; when the walk picks
    // nothing (every weight 0), the answer is element 0.

    /// The picked element; empty for an empty list.
    template <Weighted T>
    static T GetRandom(const std::vector<T>& vals) {
        int index = -1;
        return GetRandom(vals, index);
    }

    /// The picked element and its index. When nothing is picked the answer is element 0 and `index` stays -1; an
    /// empty list answers empty.
    template <Weighted T>
    static T GetRandom(const std::vector<T>& vals, int& index) {
        index = -1;
        if (vals.empty()) return EmptyValue<T>();
        std::vector<float> weights;
        weights.reserve(vals.size());
        for (const T& element : vals) weights.push_back(WeightOf(element));
        index = Pick(weights);
        return vals[index < 0 ? 0 : index];
    }

    /// Element i weighs `probs[i]`; elements without a weight are never drawn, and weights beyond the last element
    /// count for nothing.
    template <class T>
    static T GetRandom(const std::vector<T>& vals, const std::vector<float>& probs) {
        if (vals.empty()) return EmptyValue<T>();
        std::vector<float> weights(probs.begin(), probs.begin() + std::min(probs.size(), vals.size()));
        const int index = Pick(weights);
        return vals[index < 0 ? 0 : index];
    }

    /// The index picked by the weights themselves; 0 when nothing is picked, -1 for an empty list.
    static int GetRandom(const std::vector<float>& vals);
    /// The weight picked; 0 when nothing is picked, -1 for an empty list.
    static float GetRandomArg(const std::vector<float>& vals);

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

private:
    template <class T>
    static float WeightOf(const T& element) {
        if constexpr (requires { element->ReturnChance(); }) {
            return IsEmptySlot(element) ? 0.f : static_cast<float>(element->ReturnChance());
        } else {
            return static_cast<float>(element.ReturnChance());
        }
    }

    /// The index that one draw picks by these weights, or -1 when the walk picks nothing.
    static int Pick(const std::vector<float>& weights);
};

} // namespace topfloor
