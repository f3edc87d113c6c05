/*
 * Gives four weapons their tuning and their way of shooting, while the base class decides when to
 * shoot. Each Setup fetches the same record twice, as the base's `data` for the timing and as the
 * weapon's own `record` for the bullets. The base's Act asks PrefireCheck and then calls Shoot,
 * which picks a start point and a direction and launches from there. Three weapons send their
 * bullets through FanTarget and Fire; the launcher builds its own shot, because it has to ask the
 * projectile for its flight time first.
 */
#include "ai/shooting/ProjectileWeapons.h"

#include "ai/senses/TargetingModFSM.h"
#include "combat/enemy/Projectile.h"
#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"

namespace topfloor {
namespace {

// Added to the guard's own position, so it follows the ground the guard stands on.
constexpr float shotgunHeight = 1.5f;
// A fixed world height that replaces the start point's own y, unlike the shotgun's.
constexpr float launcherHeight = 1;
constexpr float launcherVolume = 0.8f;

void PlayEffect(const Ref<ParticleSystem>& effect) {
    if (effect) effect->Play();
}

} // namespace

// Spreads the bullets evenly with both edges included: 4 bullets over an arc of 45 go at -45, -15,
// 15 and 45 degrees. The early return also keeps `count - 1` from being a zero divisor.
float FanAngle(int index, int count, float arc) {
    if (count <= 1) return 0;
    return Lerp(-arc, arc, static_cast<float>(index) / static_cast<float>(count - 1));
}

void AKShootModData::Describe(Fields<AKShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &AKShootModData::damage);
    fields.Add("projectileSpeed", &AKShootModData::projectileSpeed);
    fields.Add("shootingArc", &AKShootModData::shootingArc);
    fields.Add("bulletsCount", &AKShootModData::bulletsCount);
    fields.Add("shootInterval", &AKShootModData::shootInterval);
    fields.Add("minShootRange", &AKShootModData::minShootRange);
}

// `row` is what the base calls the difficulty level. The timing columns read by the base carry no
// weapon prefix, while those read here do.
void AKShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "AKDamage", row, damage);
    TryGetValue(id, "AKProjectileSpeed", row, projectileSpeed);
    TryGetValue(id, "AKShootingArc", row, shootingArc);
    TryGetValue(id, "AKBulletsCount", row, bulletsCount);
    TryGetValue(id, "AKShootInterval", row, shootInterval);
    TryGetValue(id, "AKMinShootRange", row, minShootRange);
}

void ShotgunShootModData::Describe(Fields<ShotgunShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &ShotgunShootModData::damage);
    fields.Add("projectileSpeed", &ShotgunShootModData::projectileSpeed);
    fields.Add("shootingArc", &ShotgunShootModData::shootingArc);
    fields.Add("bulletsCount", &ShotgunShootModData::bulletsCount);
    fields.Add("minShootRange", &ShotgunShootModData::minShootRange);
}

void ShotgunShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "ShotgunDamage", row, damage);
    TryGetValue(id, "ShotgunProjectileSpeed", row, projectileSpeed);
    TryGetValue(id, "ShotgunShootingArc", row, shootingArc);
    TryGetValue(id, "ShotgunBulletsCount", row, bulletsCount);
    TryGetValue(id, "ShotgunMinShootRange", row, minShootRange);
}

void InfiniteFireShootModData::Describe(Fields<InfiniteFireShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &InfiniteFireShootModData::damage);
    fields.Add("projectileSpeed", &InfiniteFireShootModData::projectileSpeed);
    fields.Add("shootingArc", &InfiniteFireShootModData::shootingArc);
    fields.Add("minShootRange", &InfiniteFireShootModData::minShootRange);
}

void InfiniteFireShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "InfiniteFireDamage", row, damage);
    TryGetValue(id, "InfiniteFireProjectileSpeed", row, projectileSpeed);
    TryGetValue(id, "InfiniteFireShootingArc", row, shootingArc);
    TryGetValue(id, "InfiniteFireMinShootRange", row, minShootRange);
}

void ProjectileShootModData::Describe(Fields<ProjectileShootModData>& fields) {
    fields.Inherit<TimedConeShootingModData>();
    fields.Add("damage", &ProjectileShootModData::damage);
    fields.Add("projectileSpeed", &ProjectileShootModData::projectileSpeed);
    fields.Add("predictionCoefficient", &ProjectileShootModData::predictionCoefficient);
}

// The speed column is plain "ProjectileSpeed", without the weapon prefix doubled in front of it.
void ProjectileShootModData::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int row) {
    TimedConeShootingModData::InitFromGoogleDocData(googleDocData, row);
    TryGetValue(id, "ProjectileDamage", row, damage);
    TryGetValue(id, "ProjectileSpeed", row, projectileSpeed);
    TryGetValue(id, "ProjectilePredictionCoefficient", row, predictionCoefficient);
}

void AKShootModFSM::Describe(Fields<AKShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("bulletPrefab", &AKShootModFSM::bulletPrefab);
    fields.Add("shootVfx", &AKShootModFSM::shootVfx);
    fields.Add("aimPoint", &AKShootModFSM::aimPoint);
}

void AKShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<AKShootModData>(data, *this);
}

// The record is tested first, as the range is read from it. A distance equal to `minShootRange` is
// enough to fire, and with no agent the distance is infinite and passes.
bool AKShootModFSM::PrefireCheck() {
    return record && DistanceToPlayer() >= record->minShootRange && TimedConeShootingModFSM::PrefireCheck();
}

// The firing cycle does not wait for a burst to end. With the default values a burst takes about
// 0.4 seconds against a pause of 0.1, so Shoot is called again during it, and `shooting` keeps
// those calls from starting a second one.
void AKShootModFSM::Shoot() {
    if (PrefireCheck() && !shooting) StartRoutine(Burst());
}

// The wait comes before each bullet, the first included. PrefireCheck has passed before the start,
// and the loop itself tests neither target nor range again.
Routine AKShootModFSM::Burst() {
    shooting = true;
    for (int i = 0; i < record->bulletsCount; ++i) {
        Seconds interval(record->shootInterval);
        co_await interval;
        PlayEffect(shootVfx);
        AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Enemy, GetTransform().Position());
        // Muzzle and facing are read anew for each bullet, so the sweep moves along with a guard
        // that turns or walks during the burst.
        const Vec3 from = aimPoint->Position();
        Fire(bulletPrefab, from, FanTarget(from, FanAngle(i, record->bulletsCount, record->shootingArc)),
             record->damage, record->projectileSpeed);
    }
    // Nothing else clears the flag, so a new burst can start only after this line. With a count of
    // zero it is reached at once.
    shooting = false;
}

void ShotgunShootModFSM::Describe(Fields<ShotgunShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("shootVfx", &ShotgunShootModFSM::shootVfx);
    fields.Add("bulletPrefab", &ShotgunShootModFSM::bulletPrefab);
}

void ShotgunShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<ShotgunShootModData>(data, *this);
}

// The range is measured to the target itself, which may be a hostage, and not to the agent as the
// rifle does. Without a target there is no shot.
bool ShotgunShootModFSM::PrefireCheck() {
    const Ref<IUnit> target = targeting->GetTarget();
    if (!record || !target) return false;
    return Length(target->Position() - GetTransform().Position()) >= record->minShootRange &&
           TimedConeShootingModFSM::PrefireCheck();
}

void ShotgunShootModFSM::Shoot() {
    // Act has just asked the same question, but asking again keeps `record` from being read while
    // null if Shoot is called from elsewhere.
    if (!PrefireCheck()) return;
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Boss_Shotgun, GetTransform().Position());
    PlayEffect(shootVfx);
    // The whole volley leaves in one call, with one sound and one effect. An even count sends no
    // bullet straight ahead, while an odd one does: of 5 bullets, index 2 has an angle of 0.
    for (int i = 0; i < record->bulletsCount; ++i) {
        const Vec3 from = GetTransform().Position() + axis::up * shotgunHeight;
        Fire(bulletPrefab, from, FanTarget(from, FanAngle(i, record->bulletsCount, record->shootingArc)),
             record->damage, record->projectileSpeed);
    }
}

void InfiniteFireShootModFSM::Describe(Fields<InfiniteFireShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("bulletPrefab", &InfiniteFireShootModFSM::bulletPrefab);
    fields.Add("shootVfx", &InfiniteFireShootModFSM::shootVfx);
    fields.Add("aimPoint", &InfiniteFireShootModFSM::aimPoint);
}

void InfiniteFireShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<InfiniteFireShootModData>(data, *this);
}

// Also guards the record for Shoot, which reads it without a test of its own after this has
// passed.
bool InfiniteFireShootModFSM::PrefireCheck() {
    const Ref<IUnit> target = targeting->GetTarget();
    if (!record || !target) return false;
    return Length(target->Position() - GetTransform().Position()) >= record->minShootRange &&
           TimedConeShootingModFSM::PrefireCheck();
}

void InfiniteFireShootModFSM::Shoot() {
    if (!PrefireCheck()) return;
    PlayEffect(shootVfx);
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Enemy, GetTransform().Position());
    // A new angle is drawn for each shot, with no memory of the last. A draw of 0.25 with an arc
    // of 45 gives -22.5 degrees.
    const float angle = Lerp(-record->shootingArc, record->shootingArc, Random::Value());
    const Vec3 from = aimPoint->Position();
    Fire(bulletPrefab, from, FanTarget(from, angle), record->damage, record->projectileSpeed);
}

void ProjectileShootModFSM::Describe(Fields<ProjectileShootModFSM>& fields) {
    fields.Inherit<TimedConeShootingModFSM>();
    fields.Add("projectile", &ProjectileShootModFSM::projectile);
    fields.Add("shootStart", &ProjectileShootModFSM::shootStart);
    fields.Add("shootEffect", &ProjectileShootModFSM::shootEffect);
}

void ProjectileShootModFSM::Setup(const std::shared_ptr<IDataProvider>& data) {
    TimedConeShootingModFSM::Setup(data);
    record = DataProvider::GetData<ProjectileShootModData>(data, *this);
}

// This weapon adds no range check, so it fires at a target however close. Only a missing target or
// record stops it here.
void ProjectileShootModFSM::Shoot() {
    const Ref<IUnit> target = targeting->GetTarget();
    if (!target || !record) return;
    // The call may give back no emitter, in which case the volume is left alone and the shot still
    // goes out.
    if (const Ref<AudioEmitter> emitter =
            AudioManager::PlayAtPosition(AudioManager::AudioPlace::Shoot_Shotgun, GetTransform().Position())) {
        emitter->SetVolumeCoefficient(launcherVolume);
    }
    PlayEffect(shootEffect);
    Vec3 from = shootStart->Position();
    from.y = launcherHeight;
    // The copy is made before aiming, since the flight time is asked of the projectile itself.
    const Ref<Projectile> shot = Instantiate(projectile, {.position = from, .rotation = Quat(1, 0, 0, 0)});
    // The lead is judged by the template's own speed, before the record's is given.
    const float flyTime = shot->GetFlyTime({target->Position(), from, Ref<SceneObject>(&GetObject())});
    // Moves the aim along the target's velocity: at 2 units a second along x, a flight of 0.5
    // seconds and a coefficient of 1, it lies 1 unit ahead. A coefficient of 0 aims at where the
    // target is now.
    Vec3 aim = target->Position() + target->Velocity() * flyTime * record->predictionCoefficient;
    // Start and aim share one height, so a target standing higher or lower does not tilt the shot.
    aim.y = from.y;
    shot->SetDamage(record->damage);
    // Has to stay below the flight time call, or the lead would be worked out from another speed,
    // and above Launch, so that the shot starts with it.
    shot->SetSpeed(record->projectileSpeed);
    shot->Launch({aim, from, Ref<SceneObject>(&GetObject())}, targeting->TargetsRoleMask());
}

} // namespace topfloor
