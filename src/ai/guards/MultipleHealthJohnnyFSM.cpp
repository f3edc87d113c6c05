/*
 * Adds a hit reaction on top of the ordinary guard's modules. OnDamage makes the reaction current,
 * and Cycle steps it until it is finished and then starts a search. The base start subscribes the
 * virtual OnDamage once, so the derived guards extend it by overriding and must not subscribe
 * again. They call the base handler first and then add their own effects, a lost hat or dropped
 * coins.
 */
#include "ai/guards/MultipleHealthJohnnyFSM.h"

#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/props/LootOnDeath.h"
#include "economy/money/CoinDrop.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

void MultipleHealthJohnnyFSM::Start() {
    JohnnyFSM::Start();
    phases = GetComponent<BossPhasesModFSM>();
    // Runs after the registry's damage event, which the enemy's start subscribed first.
    damageable->EventDamage += {this, &MultipleHealthJohnnyFSM::OnDamage};
}

void MultipleHealthJohnnyFSM::OnDamage(float, Vec3 hitImpulse) {
    SwitchCurrent(*phases);
    phases->Hit(hitImpulse);
    hitPosition = GetTransform().Position();
}

void MultipleHealthJohnnyFSM::Cycle(float delta) {
    if (current != phases) {
        JohnnyFSM::Cycle(delta);
        return;
    }
    if (phases->isFinished()) {
        // The cone is restored before the search starts, since the guard needs its sight back to
        // find a target again.
        shooting->ResetFieldOfView();
        SwitchCurrent(*hearing);
        hearing->Hear(hitPosition);
    } else {
        phases->Act(delta);
    }
}

void MultipleHealthJohnnyFSM::HearGuranteed(Vec3 hearPos) {
    // The reaction must run to its end, as Cycle starts the search from there. A caller that wants
    // a search must therefore leave the reaction first.
    if (current == phases) return;
    JohnnyFSM::HearGuranteed(hearPos);
}

void MultipleHealthJohnnyFSM::Alert(Vec3 noisePos) {
    if (current == phases) return;
    JohnnyFSM::Alert(noisePos);
}

void HeavyJohnnyFSM::Describe(Fields<HeavyJohnnyFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("hat", &HeavyJohnnyFSM::hat);
}

void HeavyJohnnyFSM::Start() {
    MultipleHealthJohnnyFSM::Start();
    if (hat) hatCollider = hat->GetComponent<Collider>();
}

void HeavyJohnnyFSM::OnDamage(float damage, Vec3 hitImpulse) {
    MultipleHealthJohnnyFSM::OnDamage(damage, hitImpulse);
    if (hatKicked || !hat) return;
    hatKicked = true;
    // Off its parent and no longer kinematic, the hat is moved by physics instead of by the head.
    // Both changes have to come before the force, which would not move a kinematic body.
    hat->GetTransform().SetParent(nullptr);
    hat->SetKinematic(false);
    hat->SetDetectCollisions(true);
    hat->AddForce(hitImpulse, ForceMode::Impulse);
    // Counted from the hit, the collider is off until 0.1 s, on until 3 s and then off for good,
    // so the hat can leave the head without bumping into it.
    if (hatCollider) hatCollider->SetEnabled(false);
    SingletonTimer::AddTimer(hatColliderDelay, {this, &HeavyJohnnyFSM::HatColliderOn});
    SingletonTimer::AddTimer(hatColliderTime, {this, &HeavyJohnnyFSM::HatColliderOff});
}

void HeavyJohnnyFSM::HatColliderOn() {
    if (hatCollider) hatCollider->SetEnabled(true);
}

void HeavyJohnnyFSM::HatColliderOff() {
    if (hatCollider) hatCollider->SetEnabled(false);
}

void GemHoarderFSM::Describe(Fields<GemHoarderFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("moneyDropOnHit", &GemHoarderFSM::moneyDropOnHit);
    fields.Add("moneyPoopedOnRun", &GemHoarderFSM::moneyPoopedOnRun);
    fields.Add("poopPeriod", &GemHoarderFSM::poopPeriod);
    fields.Add("moneyPrefab", &GemHoarderFSM::moneyPrefab);
}

void GemHoarderFSM::Start() {
    MultipleHealthJohnnyFSM::Start();
    lootOnDeath = GetComponent<LootOnDeath>();
}

bool GemHoarderFSM::IncreaseTicksByPeriod(float tickPeriod, float tickTimer, int& tickN) {
    // With a period of 0.3 and a count of 0, a timer just above zero already gives a tick; the
    // next ones need more than 0.3 and 0.6. One call adds at most one tick.
    if (tickTimer / tickPeriod <= static_cast<float>(tickN)) return false;
    ++tickN;
    return true;
}

void GemHoarderFSM::OnDamage(float damage, Vec3 hitImpulse) {
    MultipleHealthJohnnyFSM::OnDamage(damage, hitImpulse);
    // The extra drop grows with the count of hits: with the default of 1 it asks for 1, then 2,
    // then 3. The count rises only afterwards.
    if (lootOnDeath) lootOnDeath->AdditionalMoneyDrop(moneyDropOnHit * nHit);
    poopedGold = 0;
    ++nHit;
}

void GemHoarderFSM::DropCoins(float delta) {
    // The count is -1 until the first hit, which sets it to 0 and so starts the drops.
    if (poopedGold == -1 || poopedGold > moneyPoopedOnRun) return;
    poopGoldTimer += delta;
    if (!IncreaseTicksByPeriod(poopPeriod, poopGoldTimer, poopedGold)) return;
    if (!moneyPrefab) return;
    const Transform& own = GetTransform();
    Vec3 scatter = Random::InsideUnitSphere();
    scatter.y = 0;
    Vec3 at = own.Position();
    at.y = 0.05f;
    // A little behind the hoarder, with a flat random offset, so the coins do not land in one
    // spot.
    at += -own.Forward() * 0.2f + scatter * 0.35f;
    const float yaw = Random::Range(0.0f, 360.0f);
    Instantiate(moneyPrefab, {.position = at, .rotation = AngleAxis(yaw, axis::up)});
}

void GemHoarderFSM::Cycle(float delta) {
    if (look) {
        if (GameConnector::instance && GameConnector::Player()) {
            Vec3 toPlayer = GameConnector::Player()->GetTransform().Position() - GetTransform().Position();
            toPlayer.y = 0;
            // An agent straight above or below leaves no direction to normalize, so the facing
            // stays.
            if (Length(toPlayer) > 0) GetTransform().SetForward(Normalized(toPlayer));
        }
        // While it stands and looks, neither the modules nor the coin timer advance.
        return;
    }
    DropCoins(delta);
    if (current == phases) {
        if (phases->isFinished()) {
            // This switch must come first: HearGuranteed returns at once while the reaction is
            // current, and the hoarder would never start its search.
            SwitchCurrent(*hearing);
            HearGuranteed(GetTransform().Position() + GetTransform().Forward());
        } else {
            phases->Act(delta);
        }
    } else if (current == moving) {
        moving->Act(delta);
    } else if (current == hearing) {
        if (hearing->isFinished()) {
            SwitchCurrent(*moving);
        } else {
            hearing->Act(delta);
        }
    }
}

} // namespace topfloor
