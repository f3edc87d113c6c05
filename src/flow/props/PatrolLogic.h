#pragma once

#include "combat/enemy/IPowered.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A powered mover: it goes back and forth between where it stands and a far point, resting at each end, or swings
/// along its forward axis. When the power goes or comes back its speed ramps over `activateTime` rather than jumping.
class PatrolLogic : public Behaviour, public IPowered {
public:
    static void Describe(Fields<PatrolLogic>& fields);

    /// Ramps up again from standstill, also when it already has power.
    void PowerOn() override;
    /// Slows to standstill.
    void PowerOff() override;

    bool Active() const { return active; }
    bool Waiting() const { return waiting; }
    bool Forward() const { return forward; }
    float ActivatedPercentage() const { return activatedPercentage; }
    float WaitTimer() const { return waitTimer; }
    Vec3 Pos0() const { return pos0; }
    Vec3 Pos1() const { return pos1; }

    bool wave = false;
    float speed = 1;
    float amplitude = 2;
    float pauseTime = 1;
    float activateTime = 0.3f;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    Ref<Transform> movePoint;
    bool forward = false;
    bool waiting = false;
    Vec3 pos0{0};
    Vec3 pos1{0};
    float waveTimer = 0;
    float waitTimer = 0;
    bool active = true;
    float activatedPercentage = 0;
};

} // namespace topfloor
