#pragma once

namespace topfloor {

/// Marks a two-number field whose x and y are a lower and an upper limit, both within `min`..`max`. Tools edit such a
/// field as one range; the game itself only reads the two numbers.
struct MinMaxSliderAttribute {
    constexpr MinMaxSliderAttribute(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

} // namespace topfloor
