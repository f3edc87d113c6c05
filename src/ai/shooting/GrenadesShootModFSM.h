#pragma once

#include <memory>

#include "ai/shooting/ConeShootingModFSM.h"

namespace topfloor {

class GrenadeBoss;

/// The grenade thrower's tuning.
class GrenadesShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<GrenadesShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 3;
    float grenadeSpeed = 3;
};

/// A thrower: it holds a grenade in its hand and, on each shot of the timed cycle, plays its throw, whose release
/// sends the grenade on its arc to a point just below the target; half a shot pause later a new grenade grows in the
/// hand. The throw animation is sped up to last one shot pause.
class GrenadesShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<GrenadesShootModFSM>& fields);

    /// A missing grenade grows again after this long, fighting or not.
    static constexpr float grenadeVisualSpawnTime = 1.5f;
    /// The length of the throw clip at normal speed.
    static constexpr float throwReferenceTime = 1.0f;
    static constexpr float growAmplitude = 1.3f;
    static constexpr float growPeriod = 0.5f;
    static constexpr float shrinkTime = 0.5f;

    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    void Act(float delta) override;
    void Interrupt() override;
    void Disable() override;

    /// Throws now: the release of the throw animation.
    void Throw();
    /// Grows a new grenade in the hand.
    void SpawnGrenadeInHand();

    const Ref<GrenadeBoss>& Grenade() const { return grenade; }
    const std::shared_ptr<GrenadesShootModData>& Data() const { return record; }

protected:
    void Start() override;
    void Update() override;
    void Shoot() override;

private:
    float grenadeSinkIntoGroundOffset = 0.3f;
    Ref<GrenadeBoss> grenadePrefab;
    Ref<Transform> aimPoint;
    std::shared_ptr<GrenadesShootModData> record;
    Ref<GrenadeBoss> grenade;
    bool throwInterrupted = true;
    float speed0 = 1;
    float autoSpawnPeriod = 0;
    std::shared_ptr<SingletonTimer::Timer> respawnTimer;
};

} // namespace topfloor
