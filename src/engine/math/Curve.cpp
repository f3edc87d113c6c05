/*
 * Finds values between neighbours in a list sorted by time, as numbers for Curve and colours for
 * Gradient. Curve keeps its keys in order through AddKey, while Gradient relies on its stops being
 * in order already.
 */
#include "engine/math/Curve.h"

namespace topfloor {

Curve::Curve(std::initializer_list<Key> keys) {
    for (const Key& key : keys) AddKey(key);
}

void Curve::AddKey(const Key& key) {
    const auto place = std::ranges::lower_bound(keys, key.time, {}, &Key::time);
    // Replacing keeps the times distinct, so Evaluate does not divide by a zero span.
    if (place != keys.end() && place->time == key.time) {
        *place = key;
    } else {
        keys.insert(place, key);
    }
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later, so a time exactly on a key starts from that key and yields its
    // value.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float rise = next->value - from.value;
    const float t = (time - from.time) / span;
    // A cubic Hermite segment, written as the straight line plus what each slope bends it by.
    const float bendOut = from.slopeOut ? *from.slopeOut * span - rise : 0;
    const float bendIn = next->slopeIn ? *next->slopeIn * span - rise : 0;
    // From (0, 0) to (2, 10) with slopeOut 0 and no slopeIn, bendOut is -10; at time 1 the result
    // is 5 + 0.25 * (-10 * 0.5) = 3.75.
    return from.value + rise * t + t * (1 - t) * (bendOut * (1 - t) - bendIn * t);
}

Color Gradient::Evaluate(float time) const {
    if (stops.empty()) return colors::white;
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop::time);
    if (next == stops.begin()) return stops.front().color;
    if (next == stops.end()) return stops.back().color;

    const Stop& from = *std::prev(next);
    // Two stops at the same time make a hard edge: from that time on, the later one in the list
    // counts.
    return Lerp(from.color, next->color, InverseLerp(from.time, next->time, time));
}

} // namespace topfloor
