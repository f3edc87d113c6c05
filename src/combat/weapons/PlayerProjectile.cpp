/*
 * Moves a projectile from launch to its end in one of two modes, told apart by whether target is
 * set. With a target it homes in, and Update detects the hit by distance; without one it flies
 * along tarDir and OnTriggerEnter sorts its contacts into glass, bodies and walls. Both modes meet
 * in DestroyTarget, after which OnTargetHit decides whether it goes on to the next target, sticks,
 * pierces or ends. Being enabled means being in flight, so each ending disables the component.
 */
#include "combat/weapons/PlayerProjectile.h"

#include <stdexcept>

#include "ai/EnemyRagdoll.h"
#include "ai/NoiseTransmitter.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/props/Breakable.h"
#include "combat/weapons/AutoTargeting.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

namespace {

/// Each frame the model turns this part of the way toward where it flies.
constexpr float turnPart = 0.7f;
/// The stick test looks this far behind the projectile, and as far again ahead.
constexpr float stickReach = 1;
constexpr float stuckLifetime = 5;
constexpr float hideDelay = 0.1f;
/// A wall is sought this far behind the point of contact, along the flight line.
constexpr float wallBack = 2;
constexpr float wallRay = 2.5f;
// The projectile is set back this far from the wall's surface, so it does not end up exactly on
// it.
constexpr float wallGap = 0.1f;
/// A pane struck by a projectile is pushed this hard along the flight.
constexpr float glassPushK = 3;

UnitRole RoleOf(const Damageable& damageable) {
    // A damageable without a unit is treated as having no role instead of being asked for one.
    return damageable.GetUnit().IsSet() ? damageable.GetRole() : UnitRole::None;
}

} // namespace

// The targets, masks and piercing flag are not registered because the weapon supplies them at
// launch. A registered hitImpulse is replaced by Launch.
void PlayerProjectile::Describe(Fields<PlayerProjectile>& fields) {
    fields.Add("flightSpeed", &PlayerProjectile::flightSpeed);
    fields.Add("depthInside", &PlayerProjectile::depthInside);
    fields.Add("stayInWalls", &PlayerProjectile::stayInWalls);
    fields.Add("launchLocAng", &PlayerProjectile::launchLocAng);
    fields.Add("launchScaleIncrease", &PlayerProjectile::launchScaleIncrease);
    fields.Add("visualMR", &PlayerProjectile::visualMR);
    fields.Add("visualMRs", &PlayerProjectile::visualMRs);
    fields.Add("enableOnLaunch", &PlayerProjectile::enableOnLaunch);
    fields.Add("disableOnLaunch", &PlayerProjectile::disableOnLaunch);
    fields.Add("outline", &PlayerProjectile::outline);
    fields.Add("enemyBonesMask", &PlayerProjectile::enemyBonesMask);
    fields.Add("wallBounceN", &PlayerProjectile::wallBounceN);
    fields.Add("bouncesN", &PlayerProjectile::bouncesN);
    fields.Add("bounceDistance", &PlayerProjectile::bounceDistance);
    fields.Add("bulletLifetime", &PlayerProjectile::bulletLifetime);
    fields.Add("hitImpulse", &PlayerProjectile::hitImpulse);
    fields.Add("hitDistance", &PlayerProjectile::hitDistance);
}

Vec3 PlayerProjectile::AimPoint(const Ref<ITargetable>& tar) {
    if (const Ref<Damageable> damageable = tar.As<Damageable>(); damageable.IsSet()) {
        // The hit bone moves with the body, so homing follows the pose. Other targets are aimed at
        // 1 above their position.
        if (const Ref<EnemyRagdoll> ragdoll = damageable->GetRagdoll(); ragdoll.IsSet())
            return ragdoll->HitBone()->Position();
    }
    return AutoTargeting::PositionOf(tar) + Vec3(0, 1, 0);
}

void PlayerProjectile::LaunchAtEnemy(Vec3 myPos, const Ref<ITargetable>& tar, float newHitImpulse) {
    // The zero direction is a placeholder: while a target is set, the flight line is computed from
    // its position.
    Launch(tar, myPos, Vec3(0), newHitImpulse);
}

void PlayerProjectile::LaunchAtDir(Vec3 myPos, Vec3 direction, const Ref<ITargetable>& ignored, float newHitImpulse) {
    antitarget = ignored;
    Launch(nullptr, myPos, direction, newHitImpulse);
}

void PlayerProjectile::Launch(const Ref<ITargetable>& newTarget, Vec3 startPos, Vec3 direction, float newHitImpulse) {
    SetEnabled(true);
    if (enableOnLaunch.IsSet()) enableOnLaunch->SetActive(true);
    if (disableOnLaunch.IsSet()) disableOnLaunch->SetActive(false);
    Transform& transform = GetTransform();
    // Detached first, so the scale set below is not multiplied by a parent's.
    transform.SetParent(nullptr);
    transform.SetPosition(startPos);
    transform.SetLocalScale(transform.LocalScale() * launchScaleIncrease);
    hitImpulse = newHitImpulse;
    target = newTarget;
    tarDir = direction;
    rot0 = Euler(launchLocAng);
    const Vec3 facing = target.IsSet() ? AimPoint(target) - startPos : tarDir;
    // rot0 is applied on the right, as a turn in the model's own space, so launchLocAng corrects
    // how the model is built whatever way it flies.
    transform.SetRotation(LookRotation(facing) * rot0);
}

void PlayerProjectile::SetTargets(const std::vector<Ref<ITargetable>>& tars) {
    targets = tars;
    // The front entry is the current target, a rule that OnTargetHit relies on. An empty list
    // switches to free flight.
    target = targets.empty() ? Ref<ITargetable>() : targets.front();
}

// The new value replaces the old one and is not added to it. The data must hold the type named in
// the matching Unbox call: float for speed and distance, int for the counts.
void PlayerProjectile::ApplyModification(WeaponStatsModSO::ProjectileModifyType modifyType, const ModifyData& data) {
    using Type = WeaponStatsModSO::ProjectileModifyType;
    switch (modifyType) {
        case Type::FlightSpeed: flightSpeed = Unbox<float>(data); return;
        case Type::WallBounceN: wallBounceN = Unbox<int>(data); return;
        case Type::BouncesN: bouncesN = Unbox<int>(data); return;
        case Type::BounceDistance: bounceDistance = Unbox<float>(data); return;
    }
    throw std::out_of_range("modifyType");
}

Vec3 PlayerProjectile::GetMovementDir() const {
    if (target.IsSet()) return Normalized(AimPoint(target) - GetTransform().Position());
    return Normalized(tarDir);
}

void PlayerProjectile::Update() {
    const float dt = Time::Delta();
    bulletLifetime -= dt;
    // A homing projectile outlives its lifetime and ends only through its target. If it then
    // pierces into free flight with the time used up, the next Update ends it.
    if (bulletLifetime < 0 && !target.IsSet()) {
        HideProjectile();
        SetEnabled(false);
        return;
    }
    Transform& transform = GetTransform();
    Vec3 dir = target.IsSet() ? AimPoint(target) - transform.Position() : tarDir;
    // The part is per frame and ignores dt: a model 90 degrees off is 27 off after one frame and
    // about 8 after two.
    transform.SetRotation(Slerp(transform.Rotation(), LookRotation(dir) * rot0, turnPart));
    if (target.IsSet()) {
        const float gap = Length(dir);
        dir = gap > 0 ? dir / gap : dir;
        // Counting this frame's step keeps the projectile from overshooting. With hitDistance 0.3,
        // speed 20 and dt 0.02 it hits at a gap below 0.7.
        if (gap < hitDistance + flightSpeed * dt) {
            // A target that may not be hit holds the projectile at its side.
            const Ref<Damageable> damageable = target.As<Damageable>();
            if (damageable.IsSet() && !IsEligible(*damageable, true)) return;
            DestroyTarget(dir, target);
            return;
        }
    }
    // In free flight dir is tarDir as given, so the launch direction must have unit length for
    // flightSpeed to be the real speed.
    transform.SetPosition(transform.Position() + dir * flightSpeed * dt);
}

bool PlayerProjectile::IsEligible(const Damageable& damageable, bool mainTarget) const {
    if (!UnitsManager::HasRoleInMask(RoleOf(damageable), targetsMask)) return false;
    // A homing target needs only a fitting role; the antitarget and enabled checks apply to bodies
    // met by chance.
    if (mainTarget) return true;
    // The const_cast serves only to build a Ref for comparing identity; nothing is modified.
    if (Ref<ITargetable>(const_cast<Damageable*>(&damageable)) == antitarget) return false;
    return damageable.IsEnabled();
}

void PlayerProjectile::DestroyTarget(Vec3 hitDir, const Ref<ITargetable>& tar) {
    const Vec3 impulse = Normalized(hitDir) * hitImpulse;
    if (const Ref<Damageable> damageable = tar.As<Damageable>(); damageable.IsSet()) {
        damageable->DoDamage(1, -hitDir, impulse);
    } else {
        BreakTarget(tar, impulse);
    }
    // Raised before OnTargetHit, so listeners run before the projectile retargets, sticks or is
    // hidden.
    EventHit(this, tar);
    OnTargetHit(hitDir);
}

void PlayerProjectile::OnTargetHit(Vec3 hitDir) {
    const Vec3 u = Normalized(hitDir);
    // With targets A, B and C, hitting A leaves B and C and aims at B. The last entry is not
    // removed, and its hit falls through to the endings below.
    if (targets.size() >= 2) {
        targets.erase(targets.begin());
        target = targets.front();
        return;
    }
    Transform& transform = GetTransform();
    RaycastHit bone;
    // Sticking is tried before piercing, so a projectile that finds a bone stops there even if it
    // pierces.
    if (stayInWalls &&
        Physics::Raycast(transform.Position() - u * stickReach, u, bone, 2 * stickReach, enemyBonesMask)) {
        // A positive depthInside places the pivot before the contact point, against the flight.
        // Parenting to the bone then makes the projectile move with the body.
        transform.SetPosition(bone.point - u * depthInside);
        transform.SetParent(&bone.collider->GetTransform());
        ShowOutline(false);
        SetEnabled(false);
        Destroy(Ref<SceneObject>(&GetObject()), stuckLifetime);
        return;
    }
    if (piercingShot) {
        // The flight goes on straight along the line of this hit, and further bodies are found by
        // contact.
        tarDir = hitDir;
        target = nullptr;
        return;
    }
    SetEnabled(false);
    ShowOutline(false);
    HideProjectile();
}

void PlayerProjectile::HideProjectile() {
    // The single renderer takes precedence over the list. With either one the object stays alive
    // and merely unseen; only without both is it destroyed, after a short delay.
    if (visualMR.IsSet()) {
        visualMR->SetEnabled(false);
    } else if (!visualMRs.empty()) {
        for (const Ref<MeshRenderer>& renderer : visualMRs) {
            if (renderer.IsSet()) renderer->SetEnabled(false);
        }
    } else {
        Destroy(Ref<SceneObject>(&GetObject()), hideDelay);
    }
}

void PlayerProjectile::ShowOutline(bool on) {
    if (outline.IsSet()) outline->SetActive(on);
}

void PlayerProjectile::OnTriggerEnter(Collider& other) {
    // A stuck or spent projectile may still touch colliders, and those contacts must not count.
    if (!IsEnabled()) return;
    // Glass is tested before the homing check, so panes break in both modes and the projectile
    // flies on.
    if (BreakGlass(other)) {
        NoiseTransmitter::RaiseNoise(GetTransform().Position(), nullptr);
        return;
    }
    // A homing projectile passes through everything else on its way, as Update alone decides its
    // hit.
    if (target.IsSet()) return;
    if (const Ref<Damageable> damageable = other.GetComponentInParent<Damageable>(); damageable.IsSet()) {
        if (IsEligible(*damageable, false)) DestroyTarget(tarDir, damageable);
        // A body that may not be hit is passed through and must not be taken for a wall.
        return;
    }
    if (IsAgent(other)) return;
    HitWall();
}

void PlayerProjectile::HitWall() {
    Transform& transform = GetTransform();
    const Vec3 u = Normalized(tarDir);
    RaycastHit wall;
    // The ray starts 2 behind and is 2.5 long, so it reaches 0.5 ahead and still finds the surface
    // when the projectile is already inside the wall.
    const bool found = Physics::Raycast(transform.Position() - u * wallBack, u, wall, wallRay, wallsMask);
    if (found) transform.SetPosition(wall.point - u * wallGap);
    if (wallBounceN <= 0) {
        if (piercingShot) return;
        // A projectile that stays in walls remains visible where it stopped and only loses its
        // outline.
        if (stayInWalls) {
            ShowOutline(false);
        } else {
            HideProjectile();
        }
        SetEnabled(false);
        // The null target tells listeners that a wall was hit.
        EventHit(this, nullptr);
        return;
    }
    // Without a found surface there is no normal to reflect from, so the flight goes on and no
    // bounce is spent.
    if (!found) return;
    --wallBounceN;
    const Vec2 flat = Vec2(tarDir.x, tarDir.z);
    const Vec2 normal = Normalized(Vec2(wall.normal.x, wall.normal.z));
    // The part of the motion that runs into the wall is reversed: (0.6, 0.8) against a normal of
    // (0, -1) has a dot product of -0.8 and becomes (0.6, -0.8). Speed is kept, and the flight is
    // level afterwards.
    const Vec2 reflected = flat - 2 * Dot(flat, normal) * normal;
    tarDir = Vec3(reflected.x, 0, reflected.y);
}

} // namespace topfloor

namespace topfloor {

bool PlayerProjectile::BreakGlass(Collider& other) {
    const Ref<Breakable> breakable = other.GetComponentInParent<Breakable>();
    // Returning false lets OnTriggerEnter go on to test the contact as a body or a wall.
    if (!breakable || !breakable->ShouldBreak(BreakSource::FromShooting)) return false;
    breakable->Break(GetTransform().Position(), tarDir * glassPushK);
    return true;
}

void PlayerProjectile::BreakTarget(const Ref<ITargetable>& tar, Vec3 impulse) {
    // Unlike BreakGlass this does not ask ShouldBreak, since the object was the chosen target. A
    // target that is not a Breakable is left alone.
    if (const Ref<Breakable> breakable = tar.As<Breakable>()) breakable->Break(GetTransform().Position(), impulse);
}

// Keeps a Character's collider from being handled as a wall, which would stop or turn the
// projectile.
bool PlayerProjectile::IsAgent(const Collider& other) {
    return other.GetComponentInParent<Character>().IsSet();
}

} // namespace topfloor
