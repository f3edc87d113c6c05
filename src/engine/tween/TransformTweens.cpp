/*
 * Builds the transform's tweens out of getter and setter pairs, in local or world space. Moves and
 * scalings go through TweenValue. Turns, paths, punches and shakes hand Tween::Start a function
 * that captures the starting state and returns another, which sets the transform for a given `t`.
 * Punch and shake differ only in the offsets they give to TweenThroughOffsets.
 */
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Path.h"

namespace topfloor {
namespace {

using Getter = Vec3 (Transform::*)() const;
using Setter = void (Transform::*)(Vec3);

Tween TweenVector(Transform& target, Getter get, Setter set, Vec3 end, float duration) {
    return TweenValue(target, std::bind_front(get, &target), std::bind_front(set, &target), end, duration);
}

/// Leaves the other two components to whoever else is moving them.
Tween TweenComponent(Transform& target, Getter get, Setter set, Axis along, float end, float duration) {
    const int index = static_cast<int>(along);
    const auto setOne = [&target, get, set, index](float value) {
        // Read afresh at each step; a vector kept from the start would undo what other tweens do
        // to the other two components.
        Vec3 vector = (target.*get)();
        vector[index] = value;
        (target.*set)(vector);
    };
    return TweenValue(
        target, [&target, get, index] { return (target.*get)()[index]; }, setOne, end, duration);
}

// Turns each angle by its difference to the end rather than blending raw values: from 350 to 10 it
// adds 20 and passes through 360, instead of going back through 180.
Tween TweenAngles(Transform& target, Getter get, Setter set, Vec3 end, float duration) {
    return Tween::Start(target, duration, [&target, get, set, end] {
        const Vec3 start = (target.*get)();
        const Vec3 turn{DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)};
        return [&target, set, start, turn](float t) { (target.*set)(start + turn * t); };
    });
}

/// Leaves the present position, passes through the offsets at an even beat, and comes back.
Tween TweenThroughOffsets(Transform& target, std::vector<Vec3> offsets, float duration) {
    // A zero offset at each end makes the motion begin and finish at home.
    offsets.insert(offsets.begin(), Vec3{});
    offsets.emplace_back();
    return Tween::Start(target, duration, [&target, offsets] {
        return [&target, offsets, home = target.LocalPosition()](float t) {
            const int last = static_cast<int>(offsets.size()) - 1;
            const float place = Clamp01(t) * static_cast<float>(last);
            // At `t` = 1 the place equals `last`, which has no successor; holding `from` one lower
            // ends the last stretch with a blend of 1. With four offsets, `t` = 0.5 gives place
            // 1.5, halfway from offset 1 to offset 2.
            const int from = std::min(FloorToInt(place), last - 1);
            // The smooth step slows the motion to a halt at each offset, where it changes
            // direction.
            const float blend = SmoothStep(0, 1, place - static_cast<float>(from));
            target.SetLocalPosition(home + Lerp(offsets[from], offsets[from + 1], blend));
        };
    });
}

/// How strong each swing of a punch or a shake is: from full, fading out.
std::vector<float> Swings(int vibrations, float duration) {
    constexpr int mostSwings = 1000;
    // `vibrations` counts swings per second: 10 over 0.5 seconds gives 5 swings, with strengths 1,
    // 0.8, 0.6, 0.4 and 0.2. There are at least two swings, however short the duration.
    std::vector<float> strengths(Clamp(FloorToInt(static_cast<float>(vibrations) * duration), 2, mostSwings));
    for (std::size_t i = 0; i < strengths.size(); ++i) {
        strengths[i] = 1 - static_cast<float>(i) / static_cast<float>(strengths.size());
    }
    return strengths;
}

} // namespace

Tween Transform::TweenPosition(Vec3 end, float duration) {
    return TweenVector(*this, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween Transform::TweenPosition(Axis along, float end, float duration) {
    return TweenComponent(*this, &Transform::Position, &Transform::SetPosition, along, end, duration);
}

Tween Transform::TweenLocalPosition(Vec3 end, float duration) {
    return TweenVector(*this, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween Transform::TweenLocalPosition(Axis along, float end, float duration) {
    return TweenComponent(*this, &Transform::LocalPosition, &Transform::SetLocalPosition, along, end, duration);
}

Tween Transform::TweenScale(Vec3 end, float duration) {
    return TweenVector(*this, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween Transform::TweenScale(Axis along, float end, float duration) {
    return TweenComponent(*this, &Transform::LocalScale, &Transform::SetLocalScale, along, end, duration);
}

Tween Transform::TweenEulerAngles(Vec3 end, float duration) {
    return TweenAngles(*this, &Transform::EulerAngles, &Transform::SetEulerAngles, end, duration);
}

Tween Transform::TweenLocalEulerAngles(Vec3 end, float duration) {
    return TweenAngles(*this, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration);
}

Tween Transform::TweenPath(std::vector<Vec3> points, float duration, int subdivisions) {
    return Tween::Start(*this, duration, [this, points, subdivisions]() mutable {
        // The path has to start where the transform is, or it would jump there. The insertion also
        // gives Path the one point it needs when the list is empty.
        if (points.empty() || !Approximately(points.front(), Position())) points.insert(points.begin(), Position());
        // The curve is measured once, when the path is captured; each step only looks a point up.
        return [this, path = topfloor::Path(points, subdivisions)](float t) { SetPosition(path.At(t)); };
    });
}

Tween Transform::PunchPosition(Vec3 offset, float duration, int vibrations, float elasticity) {
    std::vector<Vec3> offsets;
    for (const float strength : Swings(vibrations, duration)) {
        // Even swings follow the offset and odd ones go the other way, scaled by `elasticity`.
        // With an offset of 1, an elasticity of 0.5 and five swings, the stops are 1, -0.4, 0.6,
        // -0.2 and 0.2.
        offsets.push_back(offset * strength * (offsets.size() % 2 == 0 ? 1 : -elasticity));
    }
    return TweenThroughOffsets(*this, std::move(offsets), duration);
}

Tween Transform::ShakePosition(float strength, float duration, int vibrations, float randomness) {
    RandomSource random = Random::NewSource();
    float angle = random.Range(0.f, 360.f);
    std::vector<Vec3> offsets;
    for (const float fading : Swings(vibrations, duration)) {
        // Turning about the forward axis keeps the shake in the x-y plane.
        offsets.push_back(AngleAxis(angle, axis::forward) * axis::right * (strength * fading));
        // Each swing goes to roughly the opposite side, off by up to `randomness` degrees; 0
        // shakes along one straight line.
        angle += 180 + random.Range(-randomness, randomness);
    }
    return TweenThroughOffsets(*this, std::move(offsets), duration);
}

} // namespace topfloor
