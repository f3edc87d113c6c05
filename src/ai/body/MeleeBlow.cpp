/*
 * Strikes the agent from `Update` once the cooldown has run out and the checks on life, distance
 * and facing have passed. A strike plays the animation, deals damage with a push and raises a
 * noise at the enemy's place.
 */
#include "ai/body/MeleeBlow.h"

#include "ai/EnemyFSM.h"
#include "ai/NoiseTransmitter.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void MeleeBlow::Describe(Fields<MeleeBlow>& fields) {
    fields.Add("reach", &MeleeBlow::reach);
    fields.Add("damage", &MeleeBlow::damage);
    fields.Add("pause", &MeleeBlow::pause);
    fields.Add("push", &MeleeBlow::push);
}

void MeleeBlow::Awake() {
    enemy = GetComponent<EnemyFSM>();
}

void MeleeBlow::Update() {
    // Goes on falling below zero while nobody is near, so the first blow lands as soon as the
    // agent comes within reach.
    cooldown -= Time::Delta();
    if (cooldown > 0 || !enemy || !enemy->IsEnabled()) return;
    if (enemy->GetDamageable() && enemy->GetDamageable()->Died()) return;
    if (!GameConnector::instance || !GameConnector::Player() || !GameConnector::PlayerStats()) return;
    const Vec3 own = GetTransform().Position();
    Vec3 way = GameConnector::Player()->GetTransform().Position() - own;
    // Height is dropped, so reach, facing and push are all measured on the floor.
    way.y = 0;
    if (Length(way) > reach) return;
    // Only what stands before the fists is struck: a runner that passes the agent turns first.
    if (Length(way) > 0 && Dot(Normalized(way), GetTransform().Forward()) < 0) return;
    // Only a blow that lands starts the pause. An agent at exactly the same spot has no direction:
    // it counts as in front and is hit without a push.
    cooldown = pause;
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->SetTrigger("Fire");
    GameConnector::PlayerStats()->GetHit(damage, Length(way) > 0 ? Normalized(way) * push : Vec3(0));
    NoiseTransmitter::RaiseNoise(own, nullptr);
}

} // namespace topfloor
