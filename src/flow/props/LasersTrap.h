#pragma once

#include <cstdint>
#include <vector>

#include "combat/Units.h"
#include "combat/enemy/IJammerable.h"
#include "combat/enemy/IPowered.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class Collider;
class Material;
class MeshRenderer;
class SceneObject;
class SpriteRenderer;

/// One beam of a laser trap: it reaches from its emitter along its forward axis to the first obstacle, drawn by a
/// model stretched along its local z.
class LaserElement : public Behaviour {
public:
    static void Describe(Fields<LaserElement>& fields);

    /// Collapses the beam.
    void Init() { SetLaserLength(collapsed); }
    /// Stretches the model to `len` in the world, whatever the scale of its parents, and turns the glow to the view.
    void SetLaserLength(float len);
    /// Casts the beam and fits its length to what it meets: the collider it stopped at, or none when it ran its whole
    /// reach.
    Ref<Collider> GetCollisionAndUpdateLength();
    /// Grows the beam in (`active`) or shrinks it away by the share of the transition done.
    void ApplyStateChanges(bool active, float activatedPercentage);

    static constexpr float collapsed = 0.01f;

    float laserMaxLen = 10;
    float referenceLaserLength = 3.5f;
    Ref<Transform> laserTransform;
    Ref<SpriteRenderer> glow;
    LayerMask collisionMask;
    LayerMask noCharacterCollision;
};

/// A set of laser beams that stop at the first obstacle, burn and push whoever walks into them and raise the alarm.
/// The beams grow in as play starts and shrink away when the trap loses its power (for the rest of the level) or the
/// jammer comes near (until it has gone).
class LasersTrap : public Behaviour, public IPowered, public IJammerable {
public:
    static void Describe(Fields<LasersTrap>& fields);

    static constexpr float smallNumber = 0.001f;

    void PowerOn() override;
    void PowerOff() override;
    /// The jammer has come near: the beams go.
    void JamOff() override;
    /// The jammer has gone: the beams come back if the trap has power.
    void JamOn() override;

    /// A beam touches a unit: it is burnt unless it was just burnt, and the alarm sounds.
    void UnitCollision(const Ref<IUnit>& target, Vec3 impulse);
    /// The timers' step of a frame.
    void TimersUpdate(float delta);
    bool ShouldCheck() const { return true; }

    bool Live() const { return powered && !jammed; }
    float ActivatedPercentage() const { return activatedPercentage; }
    const std::vector<Ref<LaserElement>>& Lasers() const { return lasers; }

protected:
    void Start() override;
    void Update() override;

private:
    void UpdateActivation();
    void UpdateLasers();

    float damagePeriod = 1;
    float damageAmount = 1;
    float hitImpulse = 4;
    /// The roles, besides the agent, that the beams burn.
    std::vector<UnitRole> targetsMask;
    std::vector<Ref<MeshRenderer>> deactivatedWires;
    Ref<Material> activatedMat;
    Ref<Material> deactivatedMat;
    Ref<SceneObject> electrocuteEffect;
    float activateTime = 0.17f;
    bool alerts = true;
    bool damages = true;

    std::int32_t targetsBits = 0;
    Ref<IUnit> lastTarget;
    std::vector<Ref<LaserElement>> lasers;
    float damagedTimer = 0;
    float alertedTimer = 0;
    bool powered = true;
    bool jammed = false;
    bool prevActive = true;
    float activatedPercentage = 0;
};

} // namespace topfloor
