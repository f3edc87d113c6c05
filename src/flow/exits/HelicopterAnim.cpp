/*
 * Drives the hover by writing positions from waves over the scene's time, around the x and y saved
 * in Start. While idle is true, Update owns the body's x and y and pushes the rope; FlyOff clears
 * idle and leaves the body to a tween. The rotor turns ahead of that check, so it spins in both
 * states.
 */
#include "flow/exits/HelicopterAnim.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The sideways sway is twice as wide as the bob, and a little quicker.
constexpr float swayAmplitudeFactor = 2;
constexpr float swayFrequencyFactor = 1.1f;
/// The rope is pushed by two waves of half size, the second one and a half times as quick.
constexpr float ropeWaveAmplitude = 0.5f;
constexpr float ropeSecondWaveFactor = 1.5f;

} // namespace

void HelicopterAnim::Describe(Fields<HelicopterAnim>& fields) {
    fields.Add("floatAmplitude", &HelicopterAnim::floatAmplitude);
    fields.Add("floatFrequency", &HelicopterAnim::floatFrequency);
    fields.Add("rotorSpeed", &HelicopterAnim::rotorSpeed);
    fields.Add("rotorTransform", &HelicopterAnim::rotorTransform);
    fields.Add("ropeForces", &HelicopterAnim::ropeForces);
    fields.Add("forcePow", &HelicopterAnim::forcePow);
    fields.Add("forcePowI", &HelicopterAnim::forcePowI);
}

void HelicopterAnim::Start() {
    x0 = GetTransform().Position().x;
    y0 = GetTransform().Position().y;
}

void HelicopterAnim::Update() {
    if (rotorTransform) {
        const Vec3 angles = rotorTransform->EulerAngles();
        rotorTransform->SetEulerAngles({angles.x, angles.y + rotorSpeed * Time::Delta(), angles.z});
    }
    if (!idle) return;
    const float t = Time::SinceSceneLoad();
    const Vec3 now = GetTransform().Position();
    // Offsets are added to the saved centre, not to the current position, so the hover does not
    // drift; z is left as it is.
    GetTransform().SetPosition(
        {x0 + Helper::WaveSin(t, 0, swayAmplitudeFactor * floatAmplitude, swayFrequencyFactor * floatFrequency),
         y0 + Helper::WaveSin(t, 0, floatAmplitude, floatFrequency), now.z});
    const float a = Helper::WaveSin(t, 0, ropeWaveAmplitude, floatFrequency);
    const float b = Helper::WaveSin(t, 0, ropeWaveAmplitude, ropeSecondWaveFactor * floatFrequency);
    // Each wave is lifted from between -0.5 and 0.5 to between 0 and 1, then the two are averaged,
    // so the share never turns negative and flips the push.
    const float share = ((a + ropeWaveAmplitude) + (b + ropeWaveAmplitude)) * 0.5f;
    const Vec3 forward = GetTransform().Forward();
    // The push grows with the square of the slot: by default slot 0 gets 1 and slot 3 gets 1 + 0.1
    // * 9 = 1.9, before the share. Empty slots still count.
    for (std::size_t i = 0; i < ropeForces.size(); ++i) {
        if (!ropeForces[i]) continue;
        const float index = static_cast<float>(i);
        ropeForces[i]->AddForce(-forward * (forcePow + forcePowI * index * index) * share);
    }
}

void HelicopterAnim::FlyOff() {
    Transform& body = GetTransform();
    body.TweenPosition(body.Position() + body.Forward() * flyOffForward + body.Up() * flyOffUp, flyOffTime)
        .SetEase(Ease::InQuad);
    // While idle stays true, Update overwrites the body's x and y each frame, against the tween.
    idle = false;
}

} // namespace topfloor
