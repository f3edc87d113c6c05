/*
 * Turns one death into a timed revival. Setup notes the starting place and raises the revive flag
 * on the agent's stats; OnDeath lowers it, records the life as spent and schedules the burst, the
 * waking and the camera's return to normal. The timers share `startPos` and `savedSmoothSpeed`, so
 * both must be set before they fire.
 */
#include "combat/perks/ExtraLifePerkBehaviour.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "economy/PlayerInventory.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "framework/SingletonTimer.h"

namespace topfloor {
namespace {

/// The camera catches up with the revived agent this many times faster, for a second.
constexpr float catchUpFactor = 12;
constexpr float catchUpTime = 1;

} // namespace

void ExtraLifePerkBehaviour::Describe(Fields<ExtraLifePerkBehaviour>& fields) {
    fields.Add("effectOnDeath", &ExtraLifePerkBehaviour::effectOnDeath);
    fields.Add("effectDelay", &ExtraLifePerkBehaviour::effectDelay);
    fields.Add("wakeUpDelay", &ExtraLifePerkBehaviour::wakeUpDelay);
    fields.Add("startPos", &ExtraLifePerkBehaviour::startPos);
    fields.Add("effectShift", &ExtraLifePerkBehaviour::effectShift);
}

// The caller must make sure that GameConnector has an instance. The position is taken at the
// moment of this call, so the agent must still stand where it is to come back, with the height set
// to zero.
void ExtraLifePerkBehaviour::Setup(const Ref<ParticleSystem>& effect, float effectDelaySeconds, float wakeUpSeconds) {
    effectOnDeath = effect;
    effectDelay = effectDelaySeconds;
    wakeUpDelay = wakeUpSeconds;
    startPos = GetTransform().Position();
    startPos.y = 0;
    const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats();
    if (!stats) return;
    // The level end subscribed as the level started, so it hears the death first and sees the revive coming.
    stats->EventDeath += {this, &ExtraLifePerkBehaviour::OnDeath};
    stats->SetWillRevive(true);
}

void ExtraLifePerkBehaviour::OnDeath() {
    const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats();
    // The flag is the guard against spending twice: it is lowered below, so a further call for the
    // same life stops here.
    if (!stats || !stats->WillRevive()) return;
    // Spent at once and for good, so that quitting before the revive does not give it back.
    Prefs::SetInt(PlayerInventory::PREF_REVIVE_USED, 1);
    Prefs::Save();
    stats->SetWillRevive(false);
    SingletonTimer::AddTimer(effectDelay, {this, &ExtraLifePerkBehaviour::PlayEffect});
    // Saved before WakeUp multiplies it, since RestoreCamera needs the plain value. With the
    // perk's default delays the burst comes at 0.5 s, the waking at 1.5 s and the restored camera
    // at 2.5 s.
    if (CameraController2::instance) savedSmoothSpeed = CameraController2::instance->SmoothSpeed();
    SingletonTimer::AddTimer(wakeUpDelay, {this, &ExtraLifePerkBehaviour::WakeUp});
    SingletonTimer::AddTimer(wakeUpDelay + catchUpTime, {this, &ExtraLifePerkBehaviour::RestoreCamera});
}

void ExtraLifePerkBehaviour::PlayEffect() {
    if (!effectOnDeath) return;
    const Ref<Character>& agent = GameConnector::Player();
    // The behaviour's own position stands in when the agent has no root bone.
    Vec3 at = GetTransform().Position();
    if (agent && agent->RootBone()) at = agent->RootBone()->Position();
    const Ref<ParticleSystem> burst = Instantiate(effectOnDeath, Placement{.position = at + effectShift});
    if (burst) burst->Play();
}

void ExtraLifePerkBehaviour::WakeUp() {
    // The camera is sped up before the agent is moved, so that the jump back to the start is
    // already followed at the higher speed.
    if (CameraController2::instance) CameraController2::instance->SetSmoothSpeed(savedSmoothSpeed * catchUpFactor);
    GetTransform().SetPosition(startPos);
    if (const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats()) stats->Revive();
}

void ExtraLifePerkBehaviour::RestoreCamera() {
    if (CameraController2::instance) CameraController2::instance->SetSmoothSpeed(savedSmoothSpeed);
}

} // namespace topfloor
