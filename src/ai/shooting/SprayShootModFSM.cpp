/*
 * Runs an enemy's spray stream, which sweeps about a fixed heading and hurts the player through
 * particle contacts. The first Act after an Interrupt turns the stream on and fixes the heading
 * and the clocks; later calls only swing the body. Damage takes a separate path: the particle
 * overlap raises its event, and the handler lets a contact count only when the timers that Update
 * runs down have expired. isFinished reports the end once there is no target and the grace time is
 * used up.
 */
#include "ai/shooting/SprayShootModFSM.h"

#include <cmath>
#include <numbers>

#include "ai/body/ParticlesOverlap.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/modifiers/CharacterModifier.h"
#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void SprayShootModData::Describe(Fields<SprayShootModData>& fields) {
    fields.Inherit<ConeShootingModData>();
    fields.Add("streamDamage", &SprayShootModData::streamDamage);
    fields.Add("streamDamageRate", &SprayShootModData::streamDamageRate);
    fields.Add("modifierRate", &SprayShootModData::modifierRate);
    fields.Add("modifierDamage", &SprayShootModData::modifierDamage);
    fields.Add("rotationSpan", &SprayShootModData::rotationSpan);
    fields.Add("rotationTime", &SprayShootModData::rotationTime);
    fields.Add("stateTime", &SprayShootModData::stateTime);
}

void SprayShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    DataProvider::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "SprayStreamDamage", row, streamDamage);
    TryGetValue(id, "SprayStreamDamageRate", row, streamDamageRate);
    TryGetValue(id, "SprayModifierRate", row, modifierRate);
    TryGetValue(id, "SprayModifierDamage", row, modifierDamage);
    TryGetValue(id, "SprayRotationSpan", row, rotationSpan);
    TryGetValue(id, "SprayRotationTime", row, rotationTime);
    TryGetValue(id, "SprayStateTime", row, stateTime);
}

void SprayShootModFSM::Describe(Fields<SprayShootModFSM>& fields) {
    fields.Inherit<ConeShootingModFSM>();
    // Both references are required because the code below uses them without a null test.
    fields.Require("shootVfx", &SprayShootModFSM::shootVfx);
    fields.Require("particlesOverlap", &SprayShootModFSM::particlesOverlap);
    fields.Add("sprayModifier", &SprayShootModFSM::sprayModifier);
}

void SprayShootModFSM::Start() {
    ConeShootingModFSM::Start();
    animator = GetComponent<Animator>();
    targeting = GetComponent<TargetingModFSM>();
    if (GameConnector::instance && GameConnector::Player()) {
        // The module is looked up only here. If there is no player yet, it stays null, and the
        // stream then deals direct hits and never hands over its status effect.
        modifiersModule = GameConnector::Player()->GetComponent<CharacterModifiersModule>();
    }
    particlesOverlap->EventHit += {this, &SprayShootModFSM::ParticlesOverlapEventHit};
}

void SprayShootModFSM::Setup(const std::shared_ptr<IDataProvider>& record) {
    ConeShootingModFSM::Setup(record);
    data = DataProvider::GetData<SprayShootModData>(record, *this);
}

void SprayShootModFSM::Update() {
    // The clocks run whether or not the stream is on, so the first touch after a pause hurts at once.
    streamDamageTimer -= Time::Delta();
    modifierTimer -= Time::Delta();
}

void SprayShootModFSM::Act(float delta) {
    if (!data) return;
    Transform& own = GetTransform();
    // Runs once per activation; Interrupt clears the flag so that the next Act aims afresh.
    if (!inited) {
        if (animator) animator->SetTrigger(ANIMATOR_AIM);
        shootVfx->Play();
        inited = true;
        Vec3 aim = own.Position();
        if (targeting && targeting->HasTarget()) {
            aim = targeting->GetTarget()->Position();
        } else if (GameConnector::instance && GameConnector::Player()) {
            aim = GameConnector::Player()->GetTransform().Position();
        }
        const Vec3 way = aim - own.Position();
        // Yaw is measured from +z towards +x: a target straight along +x gives 90 degrees, one
        // along +z gives 0. With neither a target nor a player the offset is zero and the heading
        // is 0.
        startAngle = glm::degrees(std::atan2(way.x, way.z));
        rotationTimer = 0;
        stateTimer = data->stateTime;
        SetConeMaterial(aggro);
    }
    // The grace time is spent only while there is no target, and it is refilled only when the
    // stream starts. With 3 seconds, losing the target for 2 and finding it again leaves 1 for the
    // next loss.
    if (!targeting || !targeting->HasTarget()) stateTimer -= Time::Delta();
    // Setting the world yaw on each call keeps the cone on the middle of the sweep while the body
    // turns away from it.
    if (_coneRenderer) _coneRenderer->GetTransform().SetEulerAngles(Vec3(0, startAngle, 0));
    rotationTimer += delta;
    Vec3 angles = own.EulerAngles();
    // The span is the swing to one side, so 70 covers 140 degrees in all. With a rotation time of
    // 3 the sine peaks after about 0.75 seconds and a full swing there and back takes about 2.99.
    // Pitch and roll keep their values.
    angles.y = startAngle + data->rotationSpan *
                                std::sin(rotationTimer / data->rotationTime * std::numbers::pi_v<float> * sweepFactor);
    own.SetEulerAngles(angles);
}

bool SprayShootModFSM::isFinished() {
    return (!targeting || !targeting->HasTarget()) && stateTimer < 0;
}

void SprayShootModFSM::Interrupt() {
    shootVfx->Stop();
    inited = false;
    ShowCone(false);
    if (aimer) aimer->SetEnabled(false);
}

void SprayShootModFSM::Disable() {
    shootVfx->Stop();
    ShowCone(false);
    if (aimer) aimer->SetEnabled(false);
}

void SprayShootModFSM::ParticlesOverlapEventHit() {
    if (!data) return;
    const Ref<PlayerStatsHandler> stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    // Contacts may arrive many times per interval, but the timer lets one through. At the defaults
    // that is 0.5 damage every 0.2 seconds, or about 2.5 per second under constant contact.
    if (streamDamageTimer <= 0 && stats) {
        // Once the stream's own effect is on the agent, the stream wears it down without a blow.
        if (modifiersModule && sprayModifier && modifiersModule->ContainsSameType(*sprayModifier)) {
            stats->GetHitIndirect(data->streamDamage);
        } else {
            stats->GetHit(data->streamDamage, Vec3(0));
        }
        streamDamageTimer = data->streamDamageRate;
    }
    // Handled after the damage, so the touch that first hands over the effect still lands as a
    // direct hit. The damage is set before Apply, so the modifier carries this record's value when
    // it is handed over.
    if (modifierTimer < 0 && sprayModifier && modifiersModule) {
        sprayModifier->SetDamage(data->modifierDamage);
        modifiersModule->Apply(sprayModifier);
        modifierTimer = data->modifierRate;
    }
}

} // namespace topfloor
