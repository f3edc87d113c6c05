#pragma once

#include <optional>
#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

class Collider;
class Material;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;

/// A locked door with blinking locks. Brought a key near it, or told by a key-type pickup, its locks burst off and the
/// leaf swings open, once.
class DoorScript : public SingletonMono<DoorScript> {
public:
    static void Describe(Fields<DoorScript>& fields);

    /// Opens the door; later calls do nothing.
    void Open();

    float OpenDistance() const { return openDistance; }
    bool Opened() const { return opened; }

private:
    void Start() override;
    void LateUpdate() override;
    void BurstLocks();

    bool opensInside = true;
    float openTime = 0.6f;
    float openDistance = 2.5f;
    float openDelay = 0.1f;
    float lockImpulse = 3;
    Ref<Transform> doorTransform;
    std::vector<Ref<Rigidbody>> lockPhysics;
    std::vector<Ref<MeshRenderer>> lockRenderers;
    std::vector<Ref<Material>> blinkMats;
    Ref<ParticleSystem> openEffect;
    Ref<ParticleSystem> idleEffect;
    Ref<Collider> doorCol;
    bool opened = false;
};

/// The highlight that runs over a key's or a door's blink material: for a third of a second in every eight, the
/// share of that third that has passed; otherwise none.
std::optional<float> BlinkPhase(float secondsSinceLoad);

} // namespace topfloor
