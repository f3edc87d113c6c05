#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Rigidbody;

/// A helicopter hovering at the level's end: its body bobs and sways, its rotor spins, and its rope swings behind it
/// until it flies off.
class HelicopterAnim : public Behaviour {
public:
    static void Describe(Fields<HelicopterAnim>& fields);

    /// How far ahead and how high the helicopter flies off, and in how long.
    static constexpr float flyOffForward = 10;
    static constexpr float flyOffUp = 10;
    static constexpr float flyOffTime = 3;

    /// Leaves the hover and flies off forwards and up; the rotor keeps turning.
    void FlyOff();
    bool Idle() const { return idle; }

    float floatAmplitude = 0.1f;
    float floatFrequency = 0.5f;
    float rotorSpeed = 900;
    Ref<Transform> rotorTransform;
    std::vector<Ref<Rigidbody>> ropeForces;
    float forcePow = 1;
    float forcePowI = 0.1f;

private:
    void Start() override;
    void Update() override;

    bool idle = true;
    float x0 = 0;
    float y0 = 0;
};

} // namespace topfloor
