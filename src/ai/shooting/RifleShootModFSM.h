#pragma once

#include <memory>

#include "ai/shooting/ConeShootingModFSM.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class ParticleSystem;
class SpriteRenderer;

/// The rifle's tuning.
class RifleShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<RifleShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 1;
    float killImpulse = 5;
};

/// The shielded rifle's tuning: the rifle's.
class RifleShieldShootModData : public RifleShootModData {};

/// The enemy's instant-hit rifle: the shot lands on the target at once, a tracer flashes from the barrel to the next
/// obstacle, and a window on the line of fire breaks.
class RifleShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<RifleShootModFSM>& fields);

    static constexpr float maxTraceLength = 15;
    static constexpr float traceOverlap = 0.3f;
    static constexpr int traceRefitPeriod = 10;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Disable() override;
    /// Flashes the tracers and fades them out.
    void PlayTraceEffect();
    /// Stretches the tracer's holder to the next obstacle ahead of the barrel.
    void SetTraceLength();

protected:
    void Start() override;
    void LateUpdate() override;
    void Shoot() override;

private:
    void FadeTrace(const Ref<SpriteRenderer>& trace);

    Ref<ParticleSystem> shootEffect;
    LayerMask traceMask;
    LayerMask glassMask;
    Ref<SceneObject> traceParent;
    Ref<SpriteRenderer> trace1;
    Ref<SpriteRenderer> trace2;
    std::shared_ptr<RifleShootModData> record;
};

/// The rifle carried behind a shield, which comes up while the enemy fights and goes down when it stops.
class RifleShieldShootModFSM : public RifleShootModFSM {
public:
    static void Describe(Fields<RifleShieldShootModFSM>& fields);

    static constexpr float shieldMoveTime = 0.5f;

    void Interrupt() override;

protected:
    void Start() override;
    void Init() override;

private:
    Ref<Transform> shield;
    Vec3 shieldPosShoot{0};
    Vec3 shieldRotShoot{0};
    Vec3 shieldPosIdle{0};
    Vec3 shieldRotIdle{0};
};

} // namespace topfloor
