/*
 * Carries out a ranged attack: Attack stores the masks and roles, then fires once through
 * ShootToTar or starts Burst, which can spread its shots over time. ShootToTar fires at a known
 * target, while ShootToDir turns off the main line and hands over to ShootToTar if it finds
 * another target there. Both pick ShootInstant, LaunchProjectile or ThrowProjectile by shootType.
 * Instant hits are reported at once by HitTargetable and projectile hits later by OnProjectileHit,
 * both through EventOnHit.
 */
#include "combat/weapons/GenericRangedGameplay.h"

#include <algorithm>
#include <stdexcept>

#include "ai/EnemyCollection.h"
#include "ai/NoiseTransmitter.h"
#include "combat/Damageable.h"
#include "combat/props/Breakable.h"
#include "combat/weapons/AutoTargeting.h"
#include "combat/weapons/PlayerProjectile.h"
#include "combat/weapons/WeaponSkinX.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameplayFlow.h"
#include "framework/Helper.h"

namespace topfloor {

namespace {

/// Rays that test what a shot passes start this far above the weapon's feet.
constexpr float rayHeight = 0.25f;
/// Instant shots reach this many times the weapon's reach.
constexpr float instantRangeK = 3;
/// A hit pushes the body back and somewhat up.
constexpr float hitLift = 0.55f;
constexpr float hitPushK = 1.4f;
/// Projectiles that live shorter than this search only as far as they fly.
constexpr float shortLivedProjectile = 3;
/// A pause between the shots of a burst shorter than this is none.
constexpr float noPause = 0.001f;
// Larger than noPause, so a burst paused by 0.0015 does wait between shots but does not count as
// automatic.
constexpr float automaticPause = 0.002f;

} // namespace

void GenericRangedGameplay::Describe(Fields<GenericRangedGameplay>& fields) {
    fields.Inherit<WeaponGameplay>();
    fields.Add("shootType", &GenericRangedGameplay::shootType);
    fields.Add("bulletsPerShot", &GenericRangedGameplay::bulletsPerShot);
    fields.Add("projectileToShoot", &GenericRangedGameplay::projectileToShoot);
    fields.Add("shootStyle", &GenericRangedGameplay::shootStyle);
    fields.Add("shootSpreadAngle", &GenericRangedGameplay::shootSpreadAngle);
    fields.Add("timeBetweenShots", &GenericRangedGameplay::timeBetweenShots);
    fields.Add("hitImpulse", &GenericRangedGameplay::hitImpulse);
    fields.Add("piercingShot", &GenericRangedGameplay::piercingShot);
    fields.Add("autoAimMaxFix", &GenericRangedGameplay::autoAimMaxFix);
}

void GenericRangedGameplay::Awake() {
    weaponSkin = GetComponent<WeaponSkinX>();
}

void GenericRangedGameplay::Attack(const Ref<Damageable>& target, LayerMask newCharacterMask, LayerMask newObstacleMask,
                                   LayerMask newGlassMask, std::int32_t newTargetsRole) {
    // These are kept in fields because a burst with pauses goes on firing after Attack has
    // returned, and its later shots read them from here.
    characterMask = newCharacterMask;
    obstacleMask = newObstacleMask;
    glassMask = newGlassMask;
    targetsRole = newTargetsRole;
    if (bulletsPerShot < 2) {
        ShootToTar(target);
    } else {
        StartRoutine(Burst(target));
    }
}

float GenericRangedGameplay::GetAttackTime() const {
    // Only the gaps between shots count: 3 bullets 0.1 apart take 0.33 + 0.1 * 2 = 0.53.
    return shootingAdditionalTime + timeBetweenShots * static_cast<float>(bulletsPerShot - 1);
}

bool GenericRangedGameplay::IsAutomatic() const {
    return bulletsPerShot >= 2 && timeBetweenShots > automaticPause;
}

// The target is taken by value so that the coroutine holds its own Ref; a reference could dangle
// once Attack has returned.
Routine GenericRangedGameplay::Burst(Ref<ITargetable> target) {
    const float halfSpread = shootSpreadAngle / 2;
    for (int i = 0; i < bulletsPerShot; ++i) {
        if (shootStyle == ShootStyle::Fan) {
            // The main shot goes in the middle of the fan; the fraction is a float, so the fan leans to one side.
            if (i == bulletsPerShot / 2) {
                ShootToTar(target);
            } else {
                // With 5 bullets and a spread of 40, shots 0, 1, 3 and 4 turn by -20, -12, 4 and
                // 12 degrees, and shot 2 is the main one. As t stays below 1, no shot reaches +20.
                const float t = static_cast<float>(i) / static_cast<float>(bulletsPerShot);
                ShootToDir(target, Lerp(-halfSpread, halfSpread, t), i);
            }
        } else if (i == 0) {
            ShootToTar(target);
        } else {
            ShootToDir(target, Lerp(-halfSpread, halfSpread, Random::Value()), i);
        }
        // Without a pause the loop never suspends here, so the whole burst leaves in one go.
        if (timeBetweenShots > noPause) {
            Seconds pause(timeBetweenShots);
            co_await pause;
        }
    }
}

Vec3 GenericRangedGameplay::DirectionTo(const Ref<ITargetable>& target) const {
    // With no target the direction is the zero vector, which callers get instead of a unit vector.
    if (!target) return Vec3(0);
    return Normalized(AutoTargeting::PositionOf(target) - GetTransform().Position());
}

Vec3 GenericRangedGameplay::StartPoint(Vec3 direction) const {
    const Vec3 position = GetTransform().Position();
    const Vec3 muzzle = weaponSkin ? weaponSkin->GetShootPosition() : position;
    // The reach is the muzzle's horizontal distance from the weapon, laid out along the shot
    // instead of toward the muzzle itself. A muzzle offset of 0.3 in x and 0.4 in z gives 0.5, so
    // a shot along +x starts at x + 0.5.
    const float reach = Length(Vec2(muzzle.x - position.x, muzzle.z - position.z));
    Vec3 start = position + Vec3(direction.x, 0, direction.z) * reach;
    start.y = projectileGlobalY;
    return start;
}

void GenericRangedGameplay::ShootToTar(const Ref<ITargetable>& target) {
    if (weaponSkin) weaponSkin->SetAttackVisual(target);
    EventShoot();
    const Vec3 direction = DirectionTo(target);
    switch (shootType) {
        case ShootType::Throwable: ThrowProjectile(false, target, direction); return;
        case ShootType::Projectile: LaunchProjectile(false, target, direction); return;
        case ShootType::Instant: ShootInstant(false, target, direction); return;
    }
    // Reached only when shootType holds a value outside the enum, since each case returns.
    throw std::out_of_range("shootType");
}

void GenericRangedGameplay::ShootToDir(const Ref<ITargetable>& antiTarget, float deviationFromTargetAngle,
                                       int bulletStreakN) {
    const Vec3 toTarget = AutoTargeting::PositionOf(antiTarget) - GetTransform().Position();
    // The turn is made in the ground plane and the height is dropped, so side shots fly level.
    const Vec2 turned = Helper::RotateVector(Vec2(toTarget.x, toTarget.z), deviationFromTargetAngle);
    const Vec3 direction = Normalized(Vec3(turned.x, 0, turned.y));
    float searchDistance = AutoTargeting::maxAutotarDistance;
    // A projectile with speed 20 and lifetime 0.5 searches 10 units far, so the shot does not snap
    // onto a target it could not reach in time.
    if (projectileToShoot.IsSet() && projectileToShoot->BulletLifetime() < shortLivedProjectile)
        searchDistance = projectileToShoot->FlightSpeed() * projectileToShoot->BulletLifetime();
    const Ref<ITargetable> found = AutoTargeting::TryFindTarget(direction, autoAimMaxFix, GetTransform().Position(),
                                                                obstacleMask, antiTarget, targetsRole, searchDistance);
    if (found.IsSet()) {
        GoSlowMo();
        // ShootToTar shows the visual and raises EventShoot itself, so the return keeps this shot
        // from being shown and fired a second time below.
        ShootToTar(found);
        return;
    }
    // In a burst without pauses only shot 0 shows the visual here; an automatic weapon shows it
    // for each shot. EventShoot is not raised on this path.
    if ((bulletStreakN == 0 || IsAutomatic()) && weaponSkin) weaponSkin->SetAttackVisual(direction);
    switch (shootType) {
        case ShootType::Throwable: ThrowProjectile(true, antiTarget, direction); return;
        case ShootType::Projectile: LaunchProjectile(true, antiTarget, direction); return;
        case ShootType::Instant: ShootInstant(true, antiTarget, direction); return;
    }
    throw std::out_of_range("shootType");
}

void GenericRangedGameplay::ShootInstant(bool toDir, const Ref<ITargetable>& target, Vec3 direction) {
    const Vec3 start = StartPoint(direction);
    BreakGlass(direction);
    if (!toDir) {
        // The chosen target is hit directly, with no ray to block it. A piercing shot then goes on
        // to HitScan, which is told to ignore this target so that it is not hit twice.
        HitTargetable(target);
        if (!piercingShot) {
            if (weaponSkin) weaponSkin->DrawTrail(start, AutoTargeting::PositionOf(target));
            return;
        }
    }
    const float reach = HitScan(direction, target);
    if (weaponSkin) weaponSkin->DrawTrail(start, start + direction * reach);
}

float GenericRangedGameplay::BreakGlass(Vec3 direction) {
    const Vec3 origin = GetTransform().Position() + Vec3(0, rayHeight, 0);
    float range = AttackDistance() * instantRangeK;
    RaycastHit wall;
    // Panes behind the first obstacle stay whole, for piercing shots too.
    if (Physics::Raycast(origin, direction, wall, range, obstacleMask)) range = wall.distance;
    for (const RaycastHit& hit : Physics::RaycastAll(origin, direction, range, glassMask)) BreakHit(hit, direction);
    return range;
}

float GenericRangedGameplay::HitScan(Vec3 direction, const Ref<ITargetable>& ignored) {
    const Vec3 origin = GetTransform().Position() + Vec3(0, rayHeight, 0);
    float range = AttackDistance() * instantRangeK;
    RaycastHit wall;
    // An obstacle shortens only a shot that does not pierce. With an attack distance of 5 the ray
    // is 15 long, and a wall at 6 cuts it to 6.
    if (Physics::Raycast(origin, direction, wall, range, obstacleMask) && !piercingShot) range = wall.distance;
    const std::vector<RaycastHit> hits = Physics::RaycastAll(origin, direction, range, characterMask);
    float farthest = 0;
    for (const RaycastHit& hit : hits) {
        // Measured before the filter below, so an ignored body or a collider without a Damageable
        // also lengthens the tracer.
        farthest = std::max(farthest, hit.distance);
        const Ref<Damageable> damageable = hit.collider->GetComponentInParent<Damageable>();
        if (!damageable.IsSet() || Ref<ITargetable>(damageable) == ignored) continue;
        HitTargetable(damageable);
        if (!piercingShot) break;
    }
    // For a piercing shot that meets bodies at 4 and 7 the tracer ends at 7; with no body met it
    // runs the full range.
    return hits.empty() ? range : farthest;
}

void GenericRangedGameplay::HitTargetable(const Ref<ITargetable>& target) {
    const Vec3 targetPosition = AutoTargeting::PositionOf(target);
    const Vec3 toTarget = targetPosition - GetTransform().Position();
    // The push is a horizontal unit vector with a fixed lift, so neither distance nor height
    // difference changes its strength. With hitImpulse 10 it is 14 away from the weapon and 0.55 *
    // 14 = 7.7 up.
    Vec3 push = Normalized(Vec3(toTarget.x, 0, toTarget.z));
    push.y = hitLift;
    const Vec3 impulse = push * hitImpulse * hitPushK;
    NoiseTransmitter::RaiseNoise(targetPosition, target);
    target->Hit(1, -toTarget, impulse);
    // The null projectile tells listeners that the hit came from an instant shot.
    EventOnHit(this, nullptr, target);
}

Ref<PlayerProjectile> GenericRangedGameplay::LaunchProjectile(bool toDir, const Ref<ITargetable>& target,
                                                              Vec3 direction) {
    if (!projectileToShoot.IsSet()) throw std::logic_error("The weapon " + Name() + " has no projectile to shoot");
    const Vec3 start = StartPoint(direction);
    Ref<PlayerProjectile> projectile = Instantiate(projectileToShoot);
    if (toDir) {
        projectile->LaunchAtDir(start, direction, target, hitImpulse);
    } else {
        // Only a shot at a definite target marks it; a side shot may miss, so its antitarget is
        // left unmarked.
        AutoTargeting::MarkAlmostKilled(target);
        projectile->LaunchAtEnemy(start, target, hitImpulse);
    }
    if (piercingShot) {
        // The empty mask keeps the projectile's wall ray from finding anything, so walls do not
        // stop a piercing shot.
        projectile->SetWallsMask({});
        projectile->SetPiercingShot(true);
    } else {
        projectile->SetWallsMask(obstacleMask);
    }
    // A side shot reports a null target. The event comes before BouncesN is read below, so a
    // listener that changes the count on the new copy also changes the search for bounces.
    EventOnProjectileLaunch(this, projectile, toDir ? Ref<ITargetable>() : target);
    projectile->SetTargetsMask(targetsRole);
    projectile->EventHit += {this, &GenericRangedGameplay::OnProjectileHit};
    if (!toDir && projectile->BouncesN() > 0) {
        const std::vector<Ref<ITargetable>> chain =
            AutoTargeting::TryFindBounces(target, projectile->BouncesN(), projectile->BounceDistance(), targetsRole);
        if (!chain.empty()) {
            GoSlowMo();
            // The main target has to lead the list: SetTargets aims at the front entry, and the
            // projectile drops that entry after hitting it. The main target was marked above, so
            // only the chained ones are marked here.
            std::vector<Ref<ITargetable>> targets{target};
            for (const Ref<ITargetable>& next : chain) {
                AutoTargeting::MarkAlmostKilled(next);
                targets.push_back(next);
            }
            projectile->SetTargets(targets);
        }
    }
    return projectile;
}

void GenericRangedGameplay::ThrowProjectile(bool toDir, const Ref<ITargetable>& target, Vec3 direction) {
    const Ref<PlayerProjectile> projectile = LaunchProjectile(toDir, target, direction);
    // The flying copy has the size of the one in the hand.
    const Ref<Transform> hand = GetTransform().Parent();
    const Vec3 handScale = hand ? hand->WorldScale() : Vec3(1);
    const Vec3 heldScale = weaponSkin ? weaponSkin->LocalScale() : Vec3(1);
    // Launch has already detached the copy from any parent, so its local scale is its world scale.
    // Setting it here replaces the scale that Launch computed with launchScaleIncrease.
    projectile->GetTransform().SetLocalScale(heldScale * handScale);
    // The delay and the duration follow the cooldown: an attackCD of 2 gives 0.6 for both.
    if (weaponSkin) weaponSkin->GrowScale(attackCD * scaleDelayOnAttackK, attackCD * scaleDurationOnAttackK);
}

// Passes the projectile's hit on with this weapon as the source. The target is null when the
// projectile ended at a wall.
void GenericRangedGameplay::OnProjectileHit(const Ref<PlayerProjectile>& projectile, const Ref<ITargetable>& target) {
    EventOnHit(this, projectile, target);
}

} // namespace topfloor

namespace topfloor {

void GenericRangedGameplay::BreakHit(const RaycastHit& hit, Vec3 direction) {
    const Ref<Breakable> breakable = hit.collider->GetComponentInParent<Breakable>();
    // The lookup goes through the parents, so the collider may sit on a child of the breakable
    // object.
    if (breakable && breakable->ShouldBreak(BreakSource::FromShooting))
        breakable->Break(hit.point, Normalized(direction));
}

void GenericRangedGameplay::GoSlowMo() {
    // Without a GameplayFlow instance the shot simply goes on at normal speed.
    if (GameplayFlow::instance) GameplayFlow::instance->GoSlowMo();
}

} // namespace topfloor
