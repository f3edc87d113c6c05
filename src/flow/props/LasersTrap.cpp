/*
 * Casts a trap's beams, fits their models to what they hit, and burns units and raises the alarm
 * on contact. Power and jammer calls only set flags and go through UpdateActivation, which
 * restarts the transition when the live state changes. Update then advances the timers and the
 * transition, and on every second frame UpdateLasers casts the beams. Contacts reach UnitCollision
 * only once the transition is complete. The damage and alarm timers belong to the trap as a whole,
 * so its beams share them.
 */
#include "flow/props/LasersTrap.h"

#include "ai/alarm/AlertEnabler.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerTargetUnit.h"
#include "debugdraw/DDraw.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"

namespace topfloor {
namespace {

/// Where the burn plays on the agent's body: its template carries the opposite offset.
constexpr Vec3 electrocuteOffset{0, 4, 0};

bool AgentIsUp() {
    return GameConnector::instance && GameConnector::Player() && GameConnector::Player()->IsEnabled();
}

} // namespace

void LaserElement::Describe(Fields<LaserElement>& fields) {
    fields.Add("laserMaxLen", &LaserElement::laserMaxLen);
    fields.Add("referenceLaserLength", &LaserElement::referenceLaserLength);
    fields.Require("laserTransform", &LaserElement::laserTransform);
    fields.Add("glow", &LaserElement::glow);
    fields.Add("collisionMask", &LaserElement::collisionMask);
    fields.Add("noCharacterCollision", &LaserElement::noCharacterCollision);
}

void LaserElement::SetLaserLength(float len) {
    Transform& beam = *laserTransform;
    // The wanted world length is turned into a local scale by dividing out the model's own length
    // and the parents' scale. With len 7, reference length 3.5 and parents that double it, local z
    // becomes 7 / 3.5 / 2 = 1. A local z of zero takes 1 as the parents' share, which avoids a
    // division by zero.
    const Vec3 local = beam.LocalScale();
    // What the parents add to the beam's length.
    const float inherited = local.z != 0 ? beam.WorldScale().z / local.z : 1;
    beam.SetLocalScale({local.x, local.y, len / referenceLaserLength / inherited});
    if (glow) {
        if (const Ref<Camera> camera = Camera::Main()) {
            Transform& sprite = glow->GetTransform();
            const Vec3 angles = sprite.LocalEulerAngles();
            // Only the pitch follows the camera; the sprite's own yaw and roll stay.
            sprite.SetLocalEulerAngles({camera->GetTransform().EulerAngles().x, angles.y, angles.z});
        }
    }
}

Ref<Collider> LaserElement::GetCollisionAndUpdateLength() {
    // While the player is missing or disabled, the beam is cast with the other mask.
    const LayerMask mask = AgentIsUp() ? collisionMask : noCharacterCollision;
    const Transform& emitter = GetTransform();
    RaycastHit hit;
    if (DDraw::Raycast(emitter.Position(), emitter.Forward(), hit, laserMaxLen, static_cast<std::int32_t>(mask.bits))) {
        SetLaserLength(hit.distance);
        return hit.collider;
    }
    // Nothing in reach: the beam runs its whole length.
    SetLaserLength(laserMaxLen);
    return {};
}

void LaserElement::ApplyStateChanges(bool active, float activatedPercentage) {
    Transform& beam = *laserTransform;
    Vec3 scale = beam.LocalScale();
    // This multiplies the present scale, so it must follow a fresh SetLaserLength, or the factors
    // would pile up from call to call. At 0.25 a beam growing in shows a quarter of its length and
    // one going out three quarters.
    scale.z *= active ? activatedPercentage : 1 - activatedPercentage;
    beam.SetLocalScale(scale);
}

void LasersTrap::Describe(Fields<LasersTrap>& fields) {
    fields.Add("damagePeriod", &LasersTrap::damagePeriod);
    fields.Add("damageAmount", &LasersTrap::damageAmount);
    fields.Add("hitImpulse", &LasersTrap::hitImpulse);
    fields.Add("targetsMask", &LasersTrap::targetsMask);
    fields.Add("deactivatedWires", &LasersTrap::deactivatedWires);
    fields.Add("activatedMat", &LasersTrap::activatedMat);
    fields.Add("deactivatedMat", &LasersTrap::deactivatedMat);
    fields.Add("electrocuteEffect", &LasersTrap::electrocuteEffect);
    fields.Add("activateTime", &LasersTrap::activateTime);
    fields.Add("alerts", &LasersTrap::alerts);
    fields.Add("damages", &LasersTrap::damages);
}

void LasersTrap::Start() {
    targetsBits = 0;
    // The listed roles are merged into one bit mask, so a contact needs a single test. It is built
    // once, so later changes to targetsMask have no effect.
    for (const UnitRole role : targetsMask) targetsBits |= static_cast<std::int32_t>(role);
    lasers = GetComponentsInChildren<LaserElement>(Search::All);
    // The beams stay collapsed until the game has started, because Update does nothing before
    // that.
    for (const Ref<LaserElement>& laser : lasers) laser->Init();
}

void LasersTrap::PowerOn() {
    powered = true;
    UpdateActivation();
}

void LasersTrap::PowerOff() {
    powered = false;
    UpdateActivation();
}

void LasersTrap::JamOff() {
    jammed = true;
    UpdateActivation();
}

void LasersTrap::JamOn() {
    jammed = false;
    UpdateActivation();
}

void LasersTrap::UpdateActivation() {
    Ref<Material> wires;
    if (powered) {
        const bool live = !jammed;
        // Only a real change of the live state restarts the transition. A second PowerOn changes
        // nothing, and cutting the power of a jammed trap plays no second fade.
        if (live != prevActive) {
            activatedPercentage = 0;
            prevActive = live;
        }
        wires = jammed ? deactivatedMat : activatedMat;
    } else {
        if (prevActive) {
            activatedPercentage = 0;
            prevActive = false;
        }
        wires = deactivatedMat;
    }
    for (const Ref<MeshRenderer>& wire : deactivatedWires) {
        if (wire) wire->SetSharedMaterial(wires);
    }
}

void LasersTrap::TimersUpdate(float delta) {
    damagedTimer -= delta;
    alertedTimer -= delta;
}

void LasersTrap::Update() {
    // The transition waits for the start of play too; it begins at 0 with the trap live, which is
    // why the beams grow in then.
    if (!LevelStart::instance || !LevelStart::instance->GameStarted()) return;
    const float delta = Time::Delta();
    TimersUpdate(delta);
    if (activatedPercentage < 1) {
        // The last step can pass 1; the next frame sets it back to exactly 1.
        activatedPercentage += delta / activateTime;
    } else {
        activatedPercentage = 1;
    }
    // The beams are cast every second frame; the timers run every frame.
    if (Time::Frame() % 2 == 0) UpdateLasers();
}

void LasersTrap::UpdateLasers() {
    // Once the fade-out is done the beams are held collapsed and not cast, so a dead trap touches
    // nobody.
    if (!Live() && activatedPercentage > 1 - smallNumber) {
        for (const Ref<LaserElement>& laser : lasers) laser->SetLaserLength(LaserElement::collapsed);
        return;
    }
    for (const Ref<LaserElement>& laser : lasers) {
        const Ref<Collider> touched = laser->GetCollisionAndUpdateLength();
        // While growing or fading, a beam is drawn at partial length and hurts nobody, even if its
        // cast met a unit.
        if (activatedPercentage < 1) {
            laser->ApplyStateChanges(Live(), activatedPercentage);
            continue;
        }
        if (!touched) continue;
        const Vec3 impulse = laser->GetTransform().Forward() * hitImpulse;
        // A collider whose Character is missing or disabled goes on to the role test below.
        if (const Ref<Character> body = touched->GetComponent<Character>(); body && body->IsEnabled()) {
            // The agent is burnt whatever the roles say.
            UnitCollision(GameConnector::PlayerUnit(), impulse);
        } else if (const Ref<Damageable> hurt = touched->GetComponent<Damageable>();
                   hurt && hurt->GetUnit() && UnitsManager::HasRoleInMask(hurt->GetRole(), targetsBits)) {
            UnitCollision(hurt->GetUnit(), impulse);
        }
    }
}

void LasersTrap::UnitCollision(const Ref<IUnit>& target, Vec3 impulse) {
    // The timer counts down past zero, and a burn is due once it is negative. With a period of 1
    // s, a unit touched again after 0.5 s is spared, while a different unit touched at that moment
    // is burnt and restarts the period.
    bool hit = damagedTimer < 0;
    if (damagedTimer > 0 && target != lastTarget) {
        // Another unit is burnt at once, whoever was burnt before.
        damagedTimer = -1;
        hit = true;
    }
    if (hit) {
        target->GetHit(damageAmount * LevelManager::instance->GetEnemyDamage(), impulse);
        damagedTimer = damagePeriod;
        if (electrocuteEffect && GameConnector::Player()) {
            const Ref<SceneObject> burn =
                Instantiate(electrocuteEffect, {.parent = &GameConnector::Player()->GetTransform()});
            burn->GetTransform().SetLocalPosition(electrocuteOffset);
            if (const Ref<ParticleSystem> effect = burn->GetComponent<ParticleSystem>()) effect->Play();
        }
    }
    // The alarm has its own timer, so a touch can raise it even when no burn was due; it then
    // stays quiet for AlertTime.
    if (alertedTimer < 0 && AlertEnabler::instance && GameConnector::Player()) {
        AlertEnabler::instance->Alert(GameConnector::Player()->GetTransform().Position());
        alertedTimer = AlertEnabler::instance->AlertTime();
    }
    // Recorded on every touch, burnt or not, for the comparison with the next one.
    lastTarget = target;
}

} // namespace topfloor
