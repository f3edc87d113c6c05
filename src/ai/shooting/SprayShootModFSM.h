#pragma once

#include <memory>

#include "ai/shooting/ConeShootingModFSM.h"
#include "ai/tuning/SharedRecord.h"

namespace topfloor {

class CharacterModifier;
class CharacterModifiersModule;
class ParticlesOverlap;
class ParticleSystem;

/// The spray stream's tuning.
class SprayShootModData : public ConeShootingModData {
public:
    static void Describe(Fields<SprayShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float streamDamage = 0.5f;
    float streamDamageRate = 0.2f;
    float modifierRate = 0.3f;
    float modifierDamage = 0.05f;
    float rotationSpan = 70;
    float rotationTime = 3;
    float stateTime = 3;
};

/// A sprayer: once it fights it turns its stream on and sweeps it from side to side about the way in which it first
/// saw its target. The stream hurts the agent it touches at a steady rate and hands over its status effect at
/// another; it keeps spraying for a while after the target is lost.
class SprayShootModFSM : public ConeShootingModFSM {
public:
    static void Describe(Fields<SprayShootModFSM>& fields);

    /// The sweep runs a touch faster than a whole swing per two rotation times.
    static constexpr float sweepFactor = 2.01f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override;
    bool isFinished() override;
    void Disable() override;

    /// Stream particles touch the agent.
    void ParticlesOverlapEventHit();

    const std::shared_ptr<CharacterModifier>& SprayModifier() const { return sprayModifier; }
    void SetSprayModifier(const std::shared_ptr<CharacterModifier>& modifier) { sprayModifier = modifier; }
    const std::shared_ptr<SprayShootModData>& Data() const { return data; }
    bool Inited() const { return inited; }
    float StartAngle() const { return startAngle; }

protected:
    void Start() override;
    void Update() override;

private:
    Ref<ParticleSystem> shootVfx;
    Ref<ParticlesOverlap> particlesOverlap;
    std::shared_ptr<CharacterModifier> sprayModifier;
    std::shared_ptr<SprayShootModData> data;
    Ref<Animator> animator;
    Ref<CharacterModifiersModule> modifiersModule;
    float streamDamageTimer = 0;
    float modifierTimer = 0;
    bool inited = false;
    float rotationTimer = 0;
    float startAngle = 0;
    float stateTimer = 0;
};

} // namespace topfloor
