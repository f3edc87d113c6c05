/*
 * Runs the agent's attacks as a sequence of timers. Update advances `attackTimer`, asks
 * EnemyCollection for the nearest enemy and hands it to CheckEnemy, which decides on attack and
 * stance, and to MagneticPull, whose result goes into the shared `magnetic` value. StartAttack
 * resets the timer and schedules StartAiming and Strike, so the blow falls after the wind-up and
 * goes to the enemy chosen at its start. Nothing of this happens until SetWeapon has supplied a
 * weapon; a change of weapon cancels the pending aim and strike.
 */
#include "combat/player/AttackerModule.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/EnemyRagdoll.h"
#include "combat/Damageable.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/weapons/WeaponGameplay.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/PlayerInventory.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/animation/AimSolver.h"
#include "engine/animation/Animator.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/LevelEndFunctions.h"

namespace topfloor {
namespace {

/// The aim begins half way through the wind-up.
constexpr float aimStartShare = 0.5f;
/// After the strike, from this share of the wind-up on, the enemy stops pulling until the weapon is ready.
constexpr float recoveryShare = 1.2f;
/// An enemy this much higher or lower is on another floor for the pull.
constexpr float magneticMaxHeight = 1.5f;

} // namespace

void AttackerModule::Describe(Fields<AttackerModule>& fields) {
    fields.Add("crawlRange", &AttackerModule::crawlRange);
    fields.Add("animator", &AttackerModule::animator);
    fields.Add("magnetic", &AttackerModule::magnetic);
    fields.Add("aimer", &AttackerModule::aimer);
    fields.Add("charMask", &AttackerModule::charMask);
    fields.Add("wallsMask", &AttackerModule::wallsMask);
    fields.Add("glassMask", &AttackerModule::glassMask);
    fields.Add("targetsRole", &AttackerModule::targetsRole);
    fields.Add("Crawling", &AttackerModule::Crawling);
}

void AttackerModule::Awake() {
    _character = GetComponent<Character>();
    _stats = GetComponent<PlayerStatsHandler>();
}

void AttackerModule::Start() {
    // Entering the exit or the end of the gameplay ends the attacks for good.
    if (LevelEndNode::instance) LevelEndNode::instance->eventEnter += {this, &AttackerModule::Disable};
    if (LevelEndFunctions::instance)
        LevelEndFunctions::instance->EventGameplayFinished += {this, &AttackerModule::Disable};
}

void AttackerModule::Update() {
    attackTimer += Time::Delta();
    // Cleared before the early return, so that a pull from the last frame does not go on steering
    // an agent without a weapon.
    magnetic.SetValue(Vec2(0));
    if (!weapon || !EnemyCollection::instance) return;
    const Ref<EnemyFSM> enemy = EnemyCollection::instance->GetNearest(GetTransform().Position());
    CheckEnemy(enemy);
    magnetic.SetValue(MagneticPull(enemy));
}

// The offset runs from the agent to the enemy and is negated, so the Damageable gets the direction
// from itself toward the agent. An enemy without a Damageable counts as open to hits. `enemy` must
// not be null.
bool AttackerModule::CanBeHit(const Ref<EnemyFSM>& enemy, Vec3 offset) {
    const Ref<Damageable> damageable = enemy->GetDamageable();
    return !damageable || damageable->CanBeHit(-offset);
}

void AttackerModule::CheckEnemy(const Ref<EnemyFSM>& enemy) {
    if (PlayerInventory::instance) {
        const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
        // A hidden agent starts no attack and keeps its stance. The pull is worked out separately
        // in Update and is not affected by this return.
        if (stealth && !stealth->Detectable()) return;
    }
    if (!enemy) return;
    const Vec3 offset = enemy->Position() - GetTransform().Position();
    if (!CanBeHit(enemy, offset)) return;

    // Stays false while the weapon cools down, so the agent gets up after an attack and crawls
    // again only once the weapon is ready and the enemy within `crawlRange`.
    bool crawl = false;
    if (attackTimer > weapon->AttackCD()) {
        const float distance = Length(offset);
        // Attack when the agent will have closed in to the weapon's reach by the end of the wind-up; an enemy already
        // within reach gives a negative gap.
        const float speed = _character ? _character->GetRunSpeed() : 0;
        const float gap = distance - weapon->AttackDistance();
        // With the enemy 6 away, a reach of 3 and a run speed of 5, the gap of 3 takes 0.6
        // seconds, so the attack starts only if the wind-up is longer than that. The speed test
        // avoids dividing by zero when the agent cannot move; then only an enemy already in reach
        // is attacked.
        if (gap <= 0 || (speed > 0 && gap / speed < weapon->AttackDelay())) StartAttack(enemy);
        crawl = distance < crawlRange;
    }
    if (Crawling && _character && crawl != _character->Crawling()) _character->Crawl(crawl);
}

void AttackerModule::StartAttack(const Ref<EnemyFSM>& enemy) {
    const Vec3 offset = enemy->Position() - GetTransform().Position();
    if (!CanBeHit(enemy, offset)) return;
    EnemyCollection::instance->RaisePrehitEvent(*enemy);
    // Restarts the cooldown from the beginning of the wind-up, not from the strike, so AttackCD
    // covers the wind-up as well.
    attackTimer = 0;
    if (weaponSkin) weaponSkin->OnPreAttack(offset);
    if (animator) {
        // The style number is set before the trigger, so it is in place when the animator reacts
        // to the hit.
        animator->SetInteger(ANIMATOR_HIT_N, weaponSkin ? weaponSkin->GetAnimationNumber() : 0);
        animator->SetTrigger(ANIMATOR_HIT);
    }
    if (weapon->HasInverseKinematics()) {
        aimerTimer = SingletonTimer::AddTimer(weapon->AttackDelay() * aimStartShare,
                                              {this, [this, enemy] { StartAiming(enemy); }});
    }
    // Both timers are kept so that CancelTimers can end them. For a wind-up of 0.4 seconds the aim
    // begins at 0.2 and the strike falls at 0.4.
    hitTimer = SingletonTimer::AddTimer(weapon->AttackDelay(), {this, [this, enemy] { Strike(enemy); }});
}

void AttackerModule::StartAiming(const Ref<EnemyFSM>& enemy) {
    if (!aimer) return;
    aimer->SetEnabled(true);
    // The enemy is checked again because the aim starts later than the attack, and it may be gone
    // by then.
    if (enemy && enemy->GetRagdoll()) aimer->SetTarget(enemy->GetRagdoll()->HitBone());
}

void AttackerModule::StopAiming() {
    if (aimer) aimer->SetEnabled(false);
}

void AttackerModule::Strike(const Ref<EnemyFSM>& enemy) {
    // A strike that comes due after death or the end of the level is dropped, and costs no shot.
    if (!_character || !_character->IsEnabled()) return;
    if (!weapon) return;
    weapon->Attack(enemy->GetDamageable(), charMask, wallsMask, glassMask, static_cast<std::int32_t>(targetsRole));
    if (weapon->HasInverseKinematics())
        SingletonTimer::AddTimer(weapon->GetAttackTime(), {this, &AttackerModule::StopAiming});
    // A shot is counted only when the remote config limits ammo and this weapon is not exempt; it
    // is taken whether or not the attack hit.
    if (RemoteConfigInitter::FiniteAmmo() && !weapon->InfiniteAmmo() && _stats) _stats->ReduceAmmo(1);
}

Vec2 AttackerModule::MagneticPull(const Ref<EnemyFSM>& enemy) const {
    if (!enemy) return Vec2(0);
    const Vec3 offset = enemy->Position() - GetTransform().Position();
    if (!CanBeHit(enemy, offset)) return Vec2(0);
    // With a wind-up of 0.5 and a cooldown of 2 seconds, the pull is off between 0.6 and 2 seconds
    // after the attack began.
    if (attackTimer > weapon->AttackDelay() * recoveryShare && attackTimer < weapon->AttackCD()) return Vec2(0);
    const Vec2 planar(offset.x, offset.z);
    const float length = Length(planar);
    if (length > weapon->MagneticMaxDist() || std::abs(offset.y) >= magneticMaxHeight ||
        length <= minMagneticDistance) {
        return Vec2(0);
    }
    // Dividing by the length leaves only the direction, so the pull is equally strong at any
    // distance: an offset of (3, 4) with a factor of 1 gives (0.6, 0.8). The minimum distance
    // above keeps the length from being zero.
    return planar * weapon->MagneticK() / length;
}

void AttackerModule::CancelTimers() {
    for (std::shared_ptr<SingletonTimer::Timer>* pending : {&aimerTimer, &hitTimer}) {
        // Finished rather than silenced, so that its slot goes to the next timer.
        if (*pending && SingletonTimer::FindTimer(*pending)) (*pending)->finished = true;
        pending->reset();
    }
}

void AttackerModule::SetWeapon(const Ref<WeaponGameplay>& newWeapon, const Ref<WeaponSkinX>& newWeaponSkin) {
    // Comes first because a pending strike reads `weapon` when it falls due and would otherwise
    // attack with the new one.
    CancelTimers();
    if (aimer) {
        // The old skin's transform is let go even when no new weapon follows, since the function
        // may return before a new one is set.
        aimer->SetAimTransform(nullptr);
        aimer->SetEnabled(false);
    }
    weaponSkin = newWeaponSkin;
    weapon = newWeapon;
    if (!weapon) return;
    // Glass stops a weapon that is not ranged but not a ranged one. The enemy collection gets the
    // same mask, so both work with the same obstacles.
    blockedMask = weapon->IsRanged() ? wallsMask : wallsMask | glassMask;
    if (EnemyCollection::instance) EnemyCollection::instance->SetBlockedMask(blockedMask);
    attackTimer = weapon->AttackCD();
    if (aimer && weaponSkin) aimer->SetAimTransform(weaponSkin->GetAimTransform());
}

bool AttackerModule::HasUpgradableWeapon() const {
    // With the button enabled, the item in the secondary slot is asked instead of the weapon set
    // here; an empty slot means no upgrade.
    if (RemoteConfigInitter::HasButton()) {
        if (!PlayerInventory::instance) return false;
        const Ref<PlayerItem> item = PlayerInventory::instance->GetSecondaryWeaponSlot().GetItem();
        if (!item) return false;
        const Ref<WeaponGameplay> held = item->GetObject().GetComponentInChildren<WeaponGameplay>(Search::All);
        return held && held->Upgradable();
    }
    return weapon && weapon->Upgradable();
}

bool AttackerModule::isReady() const {
    // The same strict comparison as in CheckEnemy, so at exactly AttackCD the weapon is not ready
    // yet.
    return weapon && attackTimer > weapon->AttackCD();
}

} // namespace topfloor
