/*
 * Runs a turret as a list of current behaviours that is changed when a target appears or goes.
 * Update runs the list, then compares the targeting with playerInsidePrev: a new target swaps the
 * sweep for the aim and starts the wait that adds the shooting, and a lost one undoes this and
 * starts the head's turn back. The sweep returns when that routine has ended. Separately, the jam
 * and power calls keep two bits in activationState, and Update does nothing unless both are set.
 */
#include "ai/turret/TurrelFSM.h"

#include <algorithm>

#include "ai/senses/TargetingModFSM.h"
#include "ai/turret/TurrelAimTargetFSM.h"
#include "ai/turret/TurrelPatrolFSM.h"
#include "ai/turret/TurrelShootingModuleFSM.h"
#include "debugdraw/DDraw.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace topfloor {
namespace {

constexpr std::string_view glowProperty = "_TintColor";
/// The floor that the circle lies on: the level's walkable surfaces.
constexpr std::string_view groundLayer = "Floor";
/// The developer's guide line along the head's barrels.
constexpr float guideLength = 10;

} // namespace

// The three fields listed with Require are used below without a null check, in Start, Light or
// PutCircleOnGround; `glow` is tested before use.
void TurrelFSM::Describe(Fields<TurrelFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("delayBeforeShoot", &TurrelFSM::delayBeforeShoot);
    fields.Require("turrelObject", &TurrelFSM::turrelObject);
    fields.Add("glowFadeOutDuration", &TurrelFSM::glowFadeOutDuration);
    fields.Add("visionCircleRadius", &TurrelFSM::visionCircleRadius);
    fields.Add("restoreTurrelRotationDelay", &TurrelFSM::restoreTurrelRotationDelay);
    fields.Add("turrelRenderersWithoutGlow", &TurrelFSM::turrelRenderersWithoutGlow);
    fields.Require("visionCircle", &TurrelFSM::visionCircle);
    fields.Require("visionCircleDirector", &TurrelFSM::visionCircleDirector);
    fields.Add("glow", &TurrelFSM::glow);
    fields.Add("powerOnMaterial", &TurrelFSM::powerOnMaterial);
    fields.Add("powerOffMaterial", &TurrelFSM::powerOffMaterial);
    fields.Add("agroColor", &TurrelFSM::agroColor);
    fields.Add("calmColor", &TurrelFSM::calmColor);
}

TurrelPatrolFSM* TurrelFSM::PatrolState() const {
    return turrelPatrolFsm.Get();
}
TurrelAimTargetFSM* TurrelFSM::AimState() const {
    return aimTargetFSM.Get();
}
TurrelShootingModuleFSM* TurrelFSM::ShootingState() const {
    return _turrelShootingFsm.Get();
}

void TurrelFSM::Awake() {
    targeting = GetComponent<TargetingModFSM>();
}

void TurrelFSM::Start() {
    DataAggregator::Start();
    turrelPatrolFsm = GetComponent<TurrelPatrolFSM>();
    _turrelShootingFsm = GetComponent<TurrelShootingModuleFSM>();
    aimTargetFSM = GetComponent<TurrelAimTargetFSM>();
    if (turrelPatrolFsm) {
        turrelPatrolFsm->Setup(turrelObject);
        Add(turrelPatrolFsm.Get());
    }
    if (aimTargetFSM) aimTargetFSM->Setup(turrelObject);
    // Without its three behaviours and its targeting the turret is left switched off.
    activationState = turrelPatrolFsm && _turrelShootingFsm && aimTargetFSM && targeting
                          ? State_TurrelActive | State_TurrelHasPower
                          : 0;
    startRotation = turrelObject->Rotation();
    // The sprite has its own radius at scale 1, so the wanted radius is divided by it: 3 /
    // 2.3038466 gives a scale of about 1.30.
    visionCircle->GetTransform().SetLocalScale(Vec3(1) * visionCircleRadius / visionCircleRadiusCoeff);
}

// A null or already listed state is ignored, which lets Update call this every frame for the
// sweep. The order of adding is the order of running.
void TurrelFSM::Add(IFSMState* state) {
    if (state && std::ranges::find(currentActiveFSMs, state) == currentActiveFSMs.end())
        currentActiveFSMs.push_back(state);
}

void TurrelFSM::Remove(IFSMState* state) {
    std::erase(currentActiveFSMs, state);
}

void TurrelFSM::Update() {
    if (!IsTurrelWork()) return;
    // A state may change the list as it runs: the frame runs those that were current as it began.
    const std::vector<IFSMState*> states = currentActiveFSMs;
    // The states run before the target is checked, so one that is added below has its first turn
    // in the next frame.
    for (IFSMState* state : states) state->UpdateState();

    if (targeting->HasTarget()) {
        // Past this line comes only the first frame with a target; later frames leave the delay,
        // the colour and the remembered rotation as they are.
        if (playerInsidePrev) return;
        // Remembers where the sweep was broken off, before the aim moves the head; RestoreRotation
        // turns back to it.
        startRotation = turrelObject->Rotation();
        // The delay is chosen once, as the target appears: with the default of 1 second, a hostage
        // gets 5.
        const Ref<IUnit> target = targeting->GetTarget();
        const float delay =
            target && target->Role() == UnitRole::Hostage ? delayBeforeShoot * hostageDelayFactor : delayBeforeShoot;
        waitForShootDelayRoutine = StartRoutine(WaitForShootDelay(delay));
        Add(aimTargetFSM.Get());
        Remove(turrelPatrolFsm.Get());
        visionCircle->SetColor(agroColor);
        playerInsidePrev = true;
        return;
    }
    if (playerInsidePrev) {
        visionCircle->SetColor(calmColor);
        Remove(_turrelShootingFsm.Get());
        Remove(aimTargetFSM.Get());
        // A wait still pending would add the shooting state after the target has gone, so it is
        // stopped here.
        if (waitForShootDelayRoutine.IsRunning()) waitForShootDelayRoutine.Stop();
        waitForShootDelayRoutine = {};
        if (!restoreRotationRoutine.IsRunning())
            restoreRotationRoutine = StartRoutine(RestoreRotation(restoreTurrelRotationDelay));
        playerInsidePrev = false;
    }
    // While the head turns back the sweep stays out of the list, since both would set its
    // rotation. The circle is not moved in that time either.
    if (!restoreRotationRoutine.IsRunning()) {
        PutCircleOnGround();
        Add(turrelPatrolFsm.Get());
    }
}

void TurrelFSM::LateUpdate() {
    if (!Application::Settings().developer || !turrelObject) return;
    DDraw::DrawLine(turrelObject->Position(), turrelObject->Position() + turrelObject->Right() * guideLength,
                    colors::black, 0);
}

// Follows the director's forward ray down to the floor. Without a layer of that name, or without a
// hit, the circle stays where it was.
void TurrelFSM::PutCircleOnGround() {
    const std::optional<int> ground = Layers::Find(groundLayer);
    if (!ground) return;
    RaycastHit hit;
    if (DDraw::Raycast(visionCircleDirector->Position(), visionCircleDirector->Forward(), hit, groundRayLength,
                       static_cast<std::int32_t>(LayerMask::Only(*ground).bits))) {
        visionCircle->GetTransform().SetPosition(hit.point + axis::up * groundLift);
    }
}

Routine TurrelFSM::RestoreRotation(float duration) {
    const Quat from = turrelObject->Rotation();
    const Quat to = startRotation;
    float timer = 0;
    // A duration of zero skips the loop and so the division. With 0.5 seconds and frames of 0.2,
    // the steps are 0.4, 0.8 and 1.2.
    while (timer < duration) {
        timer += Time::Delta();
        turrelObject->SetRotation(Slerp(from, to, timer / duration));
        co_await NextFrame();
    }
    // The routine still counts as running during this pause, which is what holds the sweep back:
    // about 0.9 seconds in all with the default duration. The last line then sets the exact
    // rotation, whatever the final step reached.
    co_await Seconds(restorePause);
    turrelObject->SetRotation(to);
}

Routine TurrelFSM::WaitForShootDelay(float seconds) {
    co_await Seconds(seconds);
    Add(_turrelShootingFsm.Get());
}

// Sets its own bit first and lights the turret only if the other is set too: without power the
// state goes from 0 to 1 and the turret stays dark until PowerOn makes it 3.
void TurrelFSM::JamOn() {
    TurnStateOn(State_TurrelActive);
    ActivateIfNeeded();
}

void TurrelFSM::PowerOn() {
    TurnStateOn(State_TurrelHasPower);
    ActivateIfNeeded();
}

void TurrelFSM::JamOff() {
    // The check has to come before the bit is cleared, or the turret would already count as off
    // and never go dark. If PowerOff follows, the state is 2, so it is not darkened a second time.
    if (IsTurrelWork()) Deactivate();
    TurnStateOff(State_TurrelActive);
}

void TurrelFSM::PowerOff() {
    if (IsTurrelWork()) Deactivate();
    TurnStateOff(State_TurrelHasPower);
}

void TurrelFSM::ActivateIfNeeded() {
    if (!IsTurrelWork()) return;
    // The list starts afresh with the sweep alone, whatever was added while the turret was dark.
    currentActiveFSMs.clear();
    Add(turrelPatrolFsm.Get());
    if (targeting) targeting->SetEnabled(true);
    Light(true);
}

void TurrelFSM::Deactivate() {
    currentActiveFSMs.clear();
    Light(false);
    if (targeting) targeting->SetEnabled(false);
}

void TurrelFSM::Light(bool on) {
    visionCircle->SetEnabled(on);
    // These parts swap their whole material at once, and empty entries are skipped. The glow is
    // faded separately, and a turret may have none.
    for (const Ref<Renderer>& part : turrelRenderersWithoutGlow) {
        if (part) part->SetSharedMaterial(on ? powerOnMaterial : powerOffMaterial);
    }
    if (!glow) return;
    // A new fade takes over from one still running, so that the two do not fight over the glow.
    if (glowRoutine.IsRunning()) glowRoutine.Stop();
    glowRoutine = StartRoutine(FadeGlow(on, glowFadeOutDuration));
}

Routine TurrelFSM::FadeGlow(bool in, float duration) {
    // The shared material is only read, for the starting colour; the faded colour goes into this
    // renderer's property block.
    const Ref<Material> material = glow->SharedMaterial();
    const Color from = material ? material->GetColor(glowProperty) : Color{};
    Color to = from;
    to.a = in ? 1.0f : 0.0f;
    MaterialPropertyBlock block = glow->PropertyBlock();
    float timer = 0;
    while (timer < duration) {
        timer += Time::Delta();
        block.SetColor(glowProperty, Lerp(from, to, timer / duration));
        glow->SetPropertyBlock(block);
        co_await NextFrame();
    }
    // Sets the exact end colour, also when the last step went past the end or the duration is
    // zero.
    block.SetColor(glowProperty, to);
    glow->SetPropertyBlock(block);
}

} // namespace topfloor
