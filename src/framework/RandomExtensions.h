#pragma once

#include <algorithm>
#include <concepts>
#include <vector>

#include "engine/core/Random.h"
#include "engine/math/Color.h"
#include "framework/ListExtensions.h"

namespace topfloor {

/// An element that carries its own pick weight, directly or behind a Ref or pointer.
template <class T>
concept Weighted = requires(const T& element) {
    { element->ReturnChance() } -> std::convertible_to<float>;
}
|| requires(const T& element) {
    { element.ReturnChance() } -> std::convertible_to<float>;
};

/// Random picks and random numbers. The uniform ones come from the engine's random numbers, the weighted ones from
/// the source kept for picks. Called outside their limits (an empty list, everything excluded) they answer a neutral
/// value instead of hanging.
struct RandomExtensions : ListExtensions {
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
