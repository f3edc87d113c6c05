#pragma once

#include <vector>

#include "ai/tuning/DataAggregator.h"
#include "combat/enemy/IJammerable.h"
#include "combat/enemy/IPowered.h"
#include "engine/math/Color.h"
#include "engine/routine/Routine.h"

namespace topfloor {

class IFSMState;
class Material;
class Renderer;
class SpriteRenderer;
class TargetingModFSM;
class TurrelAimTargetFSM;
class TurrelPatrolFSM;
class TurrelShootingModuleFSM;

/// A fixed gun with a turning head and a circle on the floor that shows what it sees. It sweeps until someone steps
/// into the circle, then turns red, aims and opens fire after a delay (five times as long for a hostage); when the
/// target has gone it turns its head back and sweeps again. It works only while it has power and the jammer is away:
/// each switch-off darkens it and each switch-on lights it again.
class TurrelFSM : public DataAggregator, public IJammerable, public IPowered {
public:
    static void Describe(Fields<TurrelFSM>& fields);

    /// Which of the two conditions for working hold, as bits.
    enum EActivationState { State_TurrelActive = 1, State_TurrelHasPower = 2 };

    /// The circle sprite's radius at scale 1.
    static constexpr float visionCircleRadiusCoeff = 2.3038466f;
    /// The circle looks this far down from its director for the floor.
    static constexpr float groundRayLength = 15;
    /// The circle floats this high above the floor.
    static constexpr float groundLift = 0.1f;
    /// How much longer the turret holds its fire at a hostage.
    static constexpr float hostageDelayFactor = 5;
    /// The head rests this long once it has turned back, before the sweep goes on.
    static constexpr float restorePause = 0.4f;

    /// The jammer has gone: the turret lights up again if it has power.
    void JamOn() override;
    /// The jammer has come near: the turret goes dark.
    void JamOff() override;
    void PowerOn() override;
    void PowerOff() override;

    /// Sets flags, and nothing else.
    void TurnStateOn(EActivationState state) { activationState |= state; }
    /// Clears flags, and nothing else.
    void TurnStateOff(EActivationState state) { activationState &= ~state; }
    /// Whether any of the flags is set.
    bool IsStateActive(EActivationState state) const { return (activationState & state) != 0; }
    /// Whether it has power and is not jammed.
    bool IsTurrelWork() const { return (activationState & 3) == 3; }

    /// Makes a state current, once.
    void Add(IFSMState* state);
    /// Takes a state out of the current ones.
    void Remove(IFSMState* state);

    const std::vector<IFSMState*>& CurrentActiveFSMs() const { return currentActiveFSMs; }
    int ActivationState() const { return activationState; }
    bool PlayerInsidePrev() const { return playerInsidePrev; }
    bool Restoring() const { return restoreRotationRoutine.IsRunning(); }
    bool WaitingToShoot() const { return waitForShootDelayRoutine.IsRunning(); }
    TurrelPatrolFSM* PatrolState() const;
    TurrelAimTargetFSM* AimState() const;
    TurrelShootingModuleFSM* ShootingState() const;

    float delayBeforeShoot = 1;
    float glowFadeOutDuration = 0.3f;
    float visionCircleRadius = 3;
    float restoreTurrelRotationDelay = 0.5f;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ActivateIfNeeded();
    void Deactivate();
    void Light(bool on);
    void PutCircleOnGround();
    Routine RestoreRotation(float duration);
    Routine WaitForShootDelay(float seconds);
    Routine FadeGlow(bool in, float duration);

    Ref<Transform> turrelObject;
    std::vector<Ref<Renderer>> turrelRenderersWithoutGlow;
    Ref<SpriteRenderer> visionCircle;
    Ref<Transform> visionCircleDirector;
    Ref<Renderer> glow;
    Ref<Material> powerOnMaterial;
    Ref<Material> powerOffMaterial;
    Color agroColor{1, 0.23f, 0.18f, 0.8f};
    Color calmColor{1, 1, 1, 0.6f};

    Ref<TargetingModFSM> targeting;
    Ref<TurrelPatrolFSM> turrelPatrolFsm;
    Ref<TurrelShootingModuleFSM> _turrelShootingFsm;
    Ref<TurrelAimTargetFSM> aimTargetFSM;
    std::vector<IFSMState*> currentActiveFSMs;
    Quat startRotation{1, 0, 0, 0};
    RoutineHandle restoreRotationRoutine;
    RoutineHandle waitForShootDelayRoutine;
    RoutineHandle glowRoutine;
    bool playerInsidePrev = false;
    int activationState = 0;
};

} // namespace topfloor
