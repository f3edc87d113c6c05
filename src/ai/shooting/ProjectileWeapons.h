#pragma once

#include <memory>

#include "ai/shooting/ConeShootingModFSM.h"

namespace topfloor {

class ParticleSystem;

/// The automatic rifle's tuning: a burst that sweeps a fan.
class AKShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<AKShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 1.5f;
    float projectileSpeed = 1.5f;
    /// Degrees to each side of the facing.
    float shootingArc = 45;
    int bulletsCount = 4;
    float shootInterval = 0.1f;
    float minShootRange = 3;
};

/// The shotgun's tuning: a whole fan at once.
class ShotgunShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<ShotgunShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 1.5f;
    float projectileSpeed = 3;
    float shootingArc = 45;
    int bulletsCount = 4;
    float minShootRange = 3;
};

/// The tuning of a gun that fires one bullet a shot somewhere inside a fan.
class InfiniteFireShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<InfiniteFireShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 1.5f;
    float projectileSpeed = 3;
    float shootingArc = 45;
    float minShootRange = 3;
};

/// The launcher's tuning: one projectile aimed ahead of a moving target.
class ProjectileShootModData : public TimedConeShootingModData {
public:
    static void Describe(Fields<ProjectileShootModData>& fields);
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    float damage = 0;
    float projectileSpeed = 0;
    float predictionCoefficient = 0;
};

/// The direction of bullet `index` of `count` in a fan from -`arc` to +`arc` degrees; a fan of one flies straight.
float FanAngle(int index, int count, float arc);

/// An automatic rifle: each shot starts a burst whose bullets sweep the fan from one side to the other, one per
/// interval. It holds fire while the agent is too close, whoever its target is.
class AKShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<AKShootModFSM>& fields);
    void Setup(const std::shared_ptr<IDataProvider>& data) override;
    bool Bursting() const { return shooting; }

protected:
    void Shoot() override;
    bool PrefireCheck() override;

private:
    Routine Burst();

    Ref<Projectile> bulletPrefab;
    Ref<ParticleSystem> shootVfx;
    Ref<Transform> aimPoint;
    std::shared_ptr<AKShootModData> record;
    bool shooting = false;
};

/// A shotgun: the whole fan in one volley from chest height, unless the target is too close.
class ShotgunShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<ShotgunShootModFSM>& fields);
    void Setup(const std::shared_ptr<IDataProvider>& data) override;

protected:
    void Shoot() override;
    bool PrefireCheck() override;

private:
    Ref<ParticleSystem> shootVfx;
    Ref<Projectile> bulletPrefab;
    std::shared_ptr<ShotgunShootModData> record;
};

/// A gun that sprays: one bullet a shot, in a random direction inside the fan.
class InfiniteFireShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<InfiniteFireShootModFSM>& fields);
    void Setup(const std::shared_ptr<IDataProvider>& data) override;

protected:
    void Shoot() override;
    bool PrefireCheck() override;

private:
    Ref<Projectile> bulletPrefab;
    Ref<ParticleSystem> shootVfx;
    Ref<Transform> aimPoint;
    std::shared_ptr<InfiniteFireShootModData> record;
};

/// A launcher: one projectile at where the target will be, at the height of the launcher.
class ProjectileShootModFSM : public TimedConeShootingModFSM {
public:
    static void Describe(Fields<ProjectileShootModFSM>& fields);
    void Setup(const std::shared_ptr<IDataProvider>& data) override;

protected:
    void Shoot() override;

private:
    Ref<Projectile> projectile;
    Ref<Transform> shootStart;
    Ref<ParticleSystem> shootEffect;
    std::shared_ptr<ProjectileShootModData> record;
};

} // namespace topfloor
