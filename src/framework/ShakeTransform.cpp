/*
 * Turns shake settings into running shakes and sums these into one local offset per frame. A
 * request reaches the ShakeTransform enabled last through its static instance, becomes a
 * ShakeEvent in the queue, and is advanced and finally removed by LateUpdate. A running shake
 * keeps a reference to its settings, so a change to their amplitude, frequency, curve or target
 * shows at once, while the duration is copied at the start.
 */
#include "framework/ShakeTransform.h"

#include "engine/core/Random.h"
#include "engine/math/Scalar.h"

namespace topfloor {

void ShakeTransformEventData::Describe(Fields<ShakeTransformEventData>& fields) {
    fields.Add("target", &ShakeTransformEventData::target);
    fields.Add("amplitude", &ShakeTransformEventData::amplitude);
    fields.Add("frequency", &ShakeTransformEventData::frequency);
    fields.Add("duration", &ShakeTransformEventData::duration);
    fields.Add("hasFixedDirection", &ShakeTransformEventData::hasFixedDirection);
    fields.Add("fixedDirection", &ShakeTransformEventData::fixedDirection);
    fields.Add("blendOverLifetime", &ShakeTransformEventData::blendOverLifetime);
}

void ShakeTransformEventData::Init(float newAmplitude, float newFrequency, float newDuration, const Curve& blend,
                                   Target newTarget) {
    amplitude = newAmplitude;
    frequency = newFrequency;
    duration = newDuration;
    blendOverLifetime = blend;
    target = newTarget;
}

void ShakeTransformEventData::ShakeUp() {
    // No direction is given here, so a Directional shake started this way moves only if the
    // settings have a fixed direction.
    ShakeTransform::AddShakeEvent(this, Vec3(0));
}

// Members are initialised in the order of their declaration, so both durations are read before
// `settings` is moved into `data`. Declaring `data` first would break that, and the body has to
// use `data`.
ShakeTransform::ShakeEvent::ShakeEvent(Ref<ShakeTransformEventData> settings, Vec3 given)
    : duration(settings->duration), timeRemaining(settings->duration), data(std::move(settings)) {
    direction = data->hasFixedDirection ? data->fixedDirection : given;
    // A random start for each axis keeps shakes that share the same settings from moving in step.
    for (int axis = 0; axis < 3; ++axis) noiseOffset[axis] = Random::Range(0.f, 32.f);
}

void ShakeTransform::ShakeEvent::Update(float deltaTime) {
    timeRemaining -= deltaTime;
    noiseOffset += Vec3(data->frequency * deltaTime);
    // Three rows of the same noise, one for each axis.
    for (int axis = 0; axis < 3; ++axis) noise[axis] = PerlinNoise(noiseOffset[axis], float(axis)) - 0.5f;
    // A shake without length is over at once.
    const float age = duration > 0 ? 1 - timeRemaining / duration : 1;
    // With a duration of 2 and 1.6 left, the age is 0.2, where the default curve is at full
    // strength. In the last frame the time left may fall below zero, which takes the age slightly
    // past 1.
    noise *= data->amplitude * data->blendOverLifetime.Evaluate(age);
}

void ShakeTransform::AddShakeEvent(const Ref<ShakeTransformEventData>& data, Vec3 direction) {
    instance->_AddShakeEvent(data, direction);
}

void ShakeTransform::AddShakeEvent(float amplitude, float frequency, float duration, const Curve& blendOverLifetime,
                                   Vec3 direction, ShakeTransformEventData::Target target) {
    instance->_AddShakeEvent(amplitude, frequency, duration, blendOverLifetime, direction, target);
}

void ShakeTransform::_AddShakeEvent(const Ref<ShakeTransformEventData>& data, Vec3 direction) {
    shakeEvents.emplace_back(data, direction);
}

void ShakeTransform::_AddShakeEvent(float amplitude, float frequency, float duration, const Curve& blendOverLifetime,
                                    Vec3 direction, ShakeTransformEventData::Target target) {
    // The new settings keep hasFixedDirection at its default of false, so the direction passed in
    // is the one used.
    const Ref<ShakeTransformEventData> data = CreateAsset<ShakeTransformEventData>();
    data->Init(amplitude, frequency, duration, blendOverLifetime, target);
    _AddShakeEvent(data, direction);
}

void ShakeTransform::LateUpdate() {
    const float dt = Time::Delta();
    Vec3 position(0);
    Vec3 rotation(0);
    // Runs backwards so that erasing a shake does not make the loop skip the one after it.
    for (std::size_t i = shakeEvents.size(); i-- > 0;) {
        ShakeEvent& shake = shakeEvents[i];
        shake.Update(dt);
        switch (shake.target()) {
            case ShakeTransformEventData::Target::Position: position += shake.noise; break;
            case ShakeTransformEventData::Target::Rotation: rotation += shake.noise; break;
            // One noise value drives the whole movement, which keeps it on the line of
            // `direction`; a longer vector gives a wider shake.
            case ShakeTransformEventData::Target::Directional: position += shake.noise.x * shake.direction; break;
        }
        // A spent shake still counts in the frame in which it runs out.
        if (!shake.IsAlive()) shakeEvents.erase(shakeEvents.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Written even when no shake is running, so the transform rests at zero relative to its
    // parent. A lasting offset belongs on the parent.
    GetTransform().SetLocalPosition(position);
    GetTransform().SetLocalEulerAngles(rotation);
}

} // namespace topfloor
