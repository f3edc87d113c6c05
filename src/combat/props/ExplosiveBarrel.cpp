/*
 * Turns the breaking of a barrel into a blast. A shot, a falling corpse or a neighbour's blast all
 * lead to Break, which runs BreakVirtual once; that swaps the intact piece for fragments and then
 * calls Explode. The blast breaks props, hurts enemies and alerts guards, in that order. Other
 * barrels in reach are pushed at once but broken later by a timer through ChainBreak, so a group
 * goes off in steps.
 */
#include "combat/props/ExplosiveBarrel.h"

#include <algorithm>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/guards/JohnnyFSM.h"
#include "combat/Damageable.h"
#include "combat/props/BodyContact.h"
#include "combat/props/Fragments.h"
#include "engine/core/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

namespace {

// Delay before the spawned effect is destroyed; an effect that plays longer is cut off.
constexpr float effectLife = 2;

} // namespace

void ExplosiveBarrel::Describe(Fields<ExplosiveBarrel>& fields) {
    fields.Inherit<Breakable>();
    fields.Add("movable", &ExplosiveBarrel::movable);
    fields.Add("power", &ExplosiveBarrel::power);
    fields.Require("brokenParent", &ExplosiveBarrel::brokenParent);
    fields.Require("clear", &ExplosiveBarrel::clear);
    fields.Add("explosionEffect", &ExplosiveBarrel::explosionEffect);
    fields.Add("explosionBreakRadius", &ExplosiveBarrel::explosionBreakRadius);
    fields.Add("explosionDmgRadius", &ExplosiveBarrel::explosionDmgRadius);
    fields.Add("explosionChainDelay", &ExplosiveBarrel::explosionChainDelay);
    fields.Add("explosionImpulse", &ExplosiveBarrel::explosionImpulse);
    fields.Add("explosionPushImpulse", &ExplosiveBarrel::explosionPushImpulse);
    fields.Add("myPiecesFlySpeed", &ExplosiveBarrel::myPiecesFlySpeed);
    fields.Add("explosionHeardRadius", &ExplosiveBarrel::explosionHeardRadius);
    fields.Add("explosionBreakMask", &ExplosiveBarrel::explosionBreakMask);
}

// Collisions with a living agent or enemy are not accepted, so walking into a barrel does not set
// it off.
bool ExplosiveBarrel::ShouldBreak(BreakSource source) {
    CheckSource(source);
    return source == BreakSource::FromShooting || source == BreakSource::FromExplosion ||
           source == BreakSource::FromCorpseFalling;
}

void ExplosiveBarrel::Awake() {
    rb = GetComponent<Rigidbody>();
    brokenParts = Fragments::Find(brokenParent);
}

// The amount of damage and the point of the hit are ignored: any hit bursts the barrel, from its
// own position.
void ExplosiveBarrel::Hit(float, Vec3, Vec3 impulse) {
    Break(GetTransform().Position(), impulse);
}

void ExplosiveBarrel::Push(Vec3 impulse) {
    // A velocity change disregards mass, so light and heavy barrels gain the same speed from the
    // same push.
    if (rb) rb->AddForce(impulse, ForceMode::VelocityChange);
}

void ExplosiveBarrel::OnCollisionEnter(const Collision& collision) {
    if (!BodyContact::Test(*this, collision, movable, false).breaks || collision.ContactCount() == 0) return;
    Break(collision.GetContact(0).point, -Normalized(collision.impulse));
}

void ExplosiveBarrel::BreakVirtual(Vec3 pos, Vec3 impulse) {
    // Its colliders go with the intact piece, so the body would fall through the floor for ever and take the place
    // that its chained neighbours break from with it: what is left of the barrel stays where it burst.
    if (const Ref<Rigidbody> body = GetComponent<Rigidbody>()) {
        body->SetVelocity(Vec3(0));
        body->SetKinematic(true);
    }
    brokenParent->GetObject().SetActive(true);
    clear->GetObject().SetActive(false);
    // The barrel may have been pushed since the level began, so the fragments take the intact
    // piece's present pose before they are scattered.
    brokenParent->SetPose(clear->Position(), clear->Rotation());
    Fragments::Scatter(brokenParts, pos, impulse, power, myPiecesFlySpeed, 0.5f * myPiecesFlySpeed, 0);
    Fragments::Retire(*this, brokenParts, 3 + Random::Value());
    // By now the barrel counts as broken. If the blast finds its own colliders, the chained break
    // that follows is ignored by Break.
    Explode();
}

void ExplosiveBarrel::Explode() {
    const Vec3 p = GetTransform().Position();
    if (explosionEffect.IsSet()) {
        const Ref<ParticleSystem> effect = Instantiate(explosionEffect, Placement{p});
        // The effect grows with the damage radius: a template of scale 1 and a radius of 3 give a
        // scale of 3.
        effect->GetTransform().SetLocalScale(effect->GetTransform().LocalScale() * explosionDmgRadius);
        effect->Play();
        Destroy(Ref<SceneObject>(&effect->GetObject()), effectLife);
    }
    // A prop's colliders may sit on its intact piece, below the prop itself; each prop is met once.
    std::vector<Ref<Breakable>> met;
    for (const Ref<Collider>& hit : Physics::OverlapSphere(p, explosionBreakRadius, explosionBreakMask)) {
        const Ref<Breakable> prop = hit->GetComponentInParent<Breakable>();
        if (!prop || std::ranges::find(met, prop) != met.end()) continue;
        // Noted before the prop is asked, so one that refuses is not asked again through its next
        // collider.
        met.push_back(prop);
        if (!prop->ShouldBreak(BreakSource::FromExplosion)) continue;
        const Vec3 dir = Normalized(prop->GetTransform().Position() - p);
        if (const Ref<ExplosiveBarrel> barrel = prop.As<ExplosiveBarrel>()) {
            // Breaking the barrel here would run its Explode inside this loop, and so on through
            // the whole group; the timer keeps the blasts apart.
            barrel->Push(dir * explosionPushImpulse);
            // ChainBreak reads this barrel's position when the timer fires, so this barrel must
            // still exist after the delay. The direction is the one captured now, before the push
            // has moved the neighbour.
            SingletonTimer::AddTimer(explosionChainDelay, {this, [this, barrel, dir] { ChainBreak(barrel, dir); }});
        } else {
            prop->Break(p, dir * explosionImpulse);
        }
    }
    // Props have been dealt with by this point, so a scene without an enemy collection still gets
    // its chain of breaks.
    if (!EnemyCollection::instance) return;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::instance->GetEnemies(p, explosionDmgRadius, false, true)) {
        const Vec3 dir = Normalized(enemy->GetTransform().Position() - p);
        // The damage does not fall off with distance: an enemy at the edge of the radius is dealt
        // the same 1 as one beside the barrel.
        enemy->GetDamageable()->DoDamage(1, -dir, dir);
    }
    // Standard guards further off come to look; the other kinds take no notice of the bang.
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::instance->GetEnemies(p, explosionHeardRadius, false, true)) {
        if (const Ref<JohnnyFSM> guard = enemy.As<JohnnyFSM>()) guard->HearGuranteed(p);
    }
}

// Several barrels may have scheduled the same neighbour; the first call breaks it and Break
// ignores the others.
void ExplosiveBarrel::ChainBreak(const Ref<ExplosiveBarrel>& next, Vec3 dir) {
    next->Break(GetTransform().Position(), dir * explosionImpulse);
}

} // namespace topfloor
