#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"

namespace topfloor {

/// A number that changes over time, given by keys. Before the first key and after the last it holds still.
class Curve {
public:
    /// A slope that is left out points straight at the neighbouring key.
    struct Key {
        float time = 0;
        float value = 0;
        std::optional<float> slopeIn{};
        std::optional<float> slopeOut{};
    };

    Curve() = default;
    Curve(std::initializer_list<Key> keys);

    /// Inserts a key in order of time, replacing one at the same time.
    void AddKey(const Key& key);
    const std::vector<Key>& Keys() const { return keys; }
    /// The value at `time`; 0 without keys.
    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};

/// A colour that changes from 0 to 1, blended between stops that stand in order of time.
struct Gradient {
    struct Stop {
        float time = 0;
        Color color;
    };

    /// The colour at `time`; white without stops.
    Color Evaluate(float time) const;

    std::vector<Stop> stops;
};

} // namespace topfloor
