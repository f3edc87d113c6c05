#pragma once

#include <vector>

#include "engine/math/Curve.h"
#include "engine/scene/Asset.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// The settings of one kind of shake, shared by every shake made from them.
class ShakeTransformEventData : public Asset {
public:
    enum class Target { Position = 0, Rotation = 1, Directional = 2 };

    static void Describe(Fields<ShakeTransformEventData>& fields);

    void Init(float amplitude, float frequency, float duration, const Curve& blendOverLifetime, Target target);
    /// Shakes the scene's shaker with these settings.
    void ShakeUp();

    Target target = Target::Position;
    /// World units for the moving kinds, degrees for Rotation.
    float amplitude = 1;
    /// How fast the shake travels through the noise, in noise units a second.
    float frequency = 1;
    float duration = 1;
    bool hasFixedDirection = false;
    Vec3 fixedDirection = axis::up;
    /// Strength over the shake's age, from 0 to 1: a steep rise to full strength at a fifth, then a fade to nothing.
    Curve blendOverLifetime{{0, 0, 0, 12.566371f}, {0.2f, 1, 0, 0}, {1, 0, 0, 0}};
};

/// Shakes its own transform with smooth noise. Shakes are queued from anywhere and summed each frame, then written as
/// the local position and rotation late in the frame, so the parent may move freely.
class ShakeTransform : public SingletonMono<ShakeTransform> {
public:
    /// One running shake.
    struct ShakeEvent {
        ShakeEvent(Ref<ShakeTransformEventData> data, Vec3 direction);
        void Update(float deltaTime);
        bool IsAlive() const { return timeRemaining > 0; }
        ShakeTransformEventData::Target target() const { return data->target; }

        float duration = 0;
        float timeRemaining = 0;
        Ref<ShakeTransformEventData> data;
        Vec3 direction{};
        /// Where this shake reads the noise, an axis a coordinate.
        Vec3 noiseOffset{};
        /// This frame's offset.
        Vec3 noise{};
    };

    static void AddShakeEvent(const Ref<ShakeTransformEventData>& data, Vec3 direction);
    /// Makes new settings, with the defaults where not given, and shakes with them along `direction`.
    static void AddShakeEvent(float amplitude, float frequency, float duration, const Curve& blendOverLifetime,
                              Vec3 direction, ShakeTransformEventData::Target target);
    void _AddShakeEvent(const Ref<ShakeTransformEventData>& data, Vec3 direction);
    void _AddShakeEvent(float amplitude, float frequency, float duration, const Curve& blendOverLifetime,
                        Vec3 direction, ShakeTransformEventData::Target target);

    const std::vector<ShakeEvent>& ShakeEvents() const { return shakeEvents; }

private:
    void LateUpdate() override;

    std::vector<ShakeEvent> shakeEvents;
};

} // namespace topfloor
