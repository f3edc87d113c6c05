/*
 * Takes damage off a unit's health and shows it on a segmented bar. DoDamage first asks the vetoes
 * that Start collected, then raises either the death or the damage event, and last has UpdateBar
 * fade the segments. The `died` flag, once set, ends all later hits, and each segment's own flags
 * keep its fades from starting twice. Hits that don't kill also take the enemy off
 * EnemyCollection's almost-killed list.
 */
#include "combat/Damageable.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/EnemyRagdoll.h"
#include "engine/tween/Tween.h"

namespace topfloor {
namespace {

constexpr float popTime = 0.4f;
constexpr float popScale = 1.4f;
constexpr float disappearTime = 0.3f;

void FadeOut(const Ref<SpriteRenderer>& sprite, float duration) {
    if (!sprite) return;
    TweenValue(
        *sprite, [sprite] { return sprite->GetColor().a; },
        [sprite](float alpha) {
            Color color = sprite->GetColor();
            color.a = alpha;
            sprite->SetColor(color);
        },
        0.f, duration);
}

} // namespace

void Damageable::HealthPoint::Describe(Fields<HealthPoint>& fields) {
    fields.Add("bar", &HealthPoint::bar);
    fields.Add("barBack", &HealthPoint::barBack);
    fields.Add("barOutline", &HealthPoint::barOutline);
}

void Damageable::Describe(Fields<Damageable>& fields) {
    fields.Add("healthPoints", &Damageable::healthPoints);
    fields.Add("health", &Damageable::health);
}

void Damageable::Start() {
    owner = GetComponent<EnemyFSM>();
    ownerRagdoll = GetComponent<EnemyRagdoll>();
    unit = GetComponent<IUnit>();
    healthMax = health;
    immunityCheck = GetComponents<ICheckDamageImmunity>();
}

bool Damageable::CanBeHit(Vec3 direction) const {
    for (const Ref<ICheckDamageImmunity>& veto : immunityCheck) {
        if (!veto->CanBeHit(direction)) return false;
    }
    return true;
}

void Damageable::LeaveAlmostKilled() const {
    if (EnemyCollection::instance) EnemyCollection::instance->DeleteFromAlmostKilled(owner);
}

void Damageable::DoDamage(float damage, Vec3 hitDirection, Vec3 impulse) {
    if (died) return;
    if (!CanBeHit(hitDirection)) {
        // A vetoed hit didn't kill, so the enemy must be open to aiming again.
        LeaveAlmostKilled();
        return;
    }
    health -= damage;
    if (health <= 0) {
        // The enemy stays on the almost-killed list: nothing should aim at a corpse.
        died = true;
        // `died` is already set, so a further hit from a listener returns at once.
        EventDeath(damage, impulse);
    } else {
        EventDamage(damage, impulse);
        LeaveAlmostKilled();
    }
    UpdateBar();
}

void Damageable::UpdateBar() {
    if (healthPoints.empty()) return;
    if (!died) {
        // With one-point hits this is the segment just lost. More health than segments is a fault of the data; such
        // a hit leaves the bar alone.
        const auto index = static_cast<std::size_t>(health);
        // With three segments, a hit of 1 takes health from 3 to 2 and pops index 2, the last; a
        // fraction is cut off, so 1.5 gives index 1.
        if (index < healthPoints.size()) Pop(healthPoints[index]);
        return;
    }
    Pop(healthPoints.front());
    for (HealthPoint& point : healthPoints) Disappear(point);
}

void Damageable::Pop(HealthPoint& point) {
    // A second pop would multiply the scale again, as it is relative to the present one.
    if (point.damaged) return;
    point.damaged = true;
    if (!point.bar) return;
    FadeOut(point.bar, popTime);
    Transform& bar = point.bar->GetTransform();
    bar.TweenScale(bar.LocalScale() * popScale, popTime);
}

void Damageable::Disappear(HealthPoint& point) {
    if (point.disappeared) return;
    point.disappeared = true;
    // Content may leave out any of the three sprites; FadeOut skips an empty one.
    FadeOut(point.bar, disappearTime);
    FadeOut(point.barBack, disappearTime);
    FadeOut(point.barOutline, disappearTime);
}

} // namespace topfloor
