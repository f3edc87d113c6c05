/*
 * Moves a dropped coin from rest to the agent and pays it out. A collectable coin waits until the
 * agent is near and then becomes a flying one; a flying coin first falls under physics, then is
 * drawn to the agent in FlyToAgent. Both the distance test there and the trigger contact end in
 * Collect, which takes effect once. `dropTimer` paces the flight and also holds back an early
 * pickup by touch.
 */
#include "economy/money/CoinDrop.h"

#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "economy/money/MoneyAdder.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/DoorScript.h"

namespace topfloor {

namespace {

/// The coins aim at the agent's chest, not its feet.
constexpr float chestHeight = 0.6f;
// The delay after which the detached pickup effect is destroyed.
constexpr float effectLife = 2;

} // namespace

void CoinDrop::Describe(Fields<CoinDrop>& fields) {
    fields.Add("collectType", &CoinDrop::collectType);
    fields.Add("dropType", &CoinDrop::dropType);
    fields.Add("moneyAmount", &CoinDrop::moneyAmount);
    fields.Add("rotationSpeed", &CoinDrop::rotationSpeed);
    fields.Add("dropTime", &CoinDrop::dropTime);
    fields.Add("acc", &CoinDrop::acc);
    fields.Add("airFriction", &CoinDrop::airFriction);
    fields.Add("fakeSpeed", &CoinDrop::fakeSpeed);
    fields.Add("pickRange", &CoinDrop::pickRange);
    fields.Add("collectRange", &CoinDrop::collectRange);
    fields.Add("coinCollect", &CoinDrop::coinCollect);
    fields.Add("dropTimer", &CoinDrop::dropTimer);
}

void CoinDrop::Awake() {
    rb = GetComponent<Rigidbody>();
    // Keeps the solid shape, not the trigger: switching it off in flight must leave the trigger
    // working for OnTriggerEnter. With several solid shapes the last one is kept.
    for (const Ref<Collider>& shape : GetComponents<Collider>()) {
        if (!shape->IsTrigger()) coinCollider = shape;
    }
}

void CoinDrop::Update() {
    const float delta = Time::Delta();
    Transform& place = GetTransform();
    // Turning about its own position spins the coin in place.
    place.RotateAround(place.Position(), axis::up, rotationSpeed * delta);
    // Without an agent the coin only spins, and its drop timer stands still.
    if (!GameConnector::instance || !GameConnector::Player()) return;
    const Vec3 agent = GameConnector::Player()->GetTransform().Position();
    if (collectType == CollectType::collectable) {
        // The change happens once; from here the solid shape and the physics body are active, and
        // the flight itself begins with the next update.
        if (Distance(agent, GetTransform().Position()) < collectRange) {
            collectType = CollectType::flying;
            if (coinCollider) coinCollider->SetEnabled(true);
            if (rb) rb->SetKinematic(false);
        }
        return;
    }
    FlyToAgent(agent, delta);
}

void CoinDrop::FlyToAgent(Vec3 agent, float delta) {
    dropTimer += delta;
    // Until `dropTime` has passed, the coin is left to physics alone. With a `dropTime` of 1, the
    // pull starts after 1, and after 1.2 the coin also loses its solid shape and gravity, so that
    // nothing holds it back.
    if (dropTimer <= dropTime) return;
    if (dropTimer > 1.2f * dropTime) {
        if (coinCollider) coinCollider->SetEnabled(false);
        if (rb) rb->SetUseGravity(false);
    }
    // Points from the agent's chest to the coin, hence the minus signs below, which turn it into a
    // pull towards the agent.
    const Vec3 d = GetTransform().Position() - (agent + axis::up * chestHeight);
    if (rb) rb->SetVelocity((rb->Velocity() - acc * Normalized(d)) * airFriction);
    // Closes a share of the gap directly, even without a body: at distance 2, a delta of 0.02 and
    // a `fakeSpeed` of 5, the coin moves 0.2.
    GetTransform().Move(-d * delta * fakeSpeed);
    if (Length(d) < pickRange) Collect();
}

void CoinDrop::OnTriggerEnter(Collider& other) {
    // Only the agent picks coins up; the floor and the furniture pass through the coin's trigger all the time.
    if (!other.GetComponentInParent<Character>().IsSet()) return;
    // Half the drop time must pass first, so a coin that falls right beside the agent is still
    // seen to drop.
    if (dropTimer > 0.5f * dropTime) Collect();
}

void CoinDrop::Collect() {
    // The distance test and the trigger can both get here for the same coin; the flag keeps it
    // from paying twice.
    if (collected) return;
    collected = true;
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::Money_Pickup, GetTransform().Position(), false);
    // Any type other than money pays nothing and opens the door instead, if the level has one.
    if (dropType == DropType::money) {
        MoneyAdder::AddGold(moneyAmount, MoneyAdder::inLevelPlace);
    } else if (DoorScript::instance) {
        DoorScript::instance->Open();
    }
    Destroy(Ref<SceneObject>(&GetObject()));
    if (coinCollect) {
        coinCollect->Play();
        // Taken off the coin so that the effect can play on after the coin is gone; it then needs
        // a delayed destruction of its own.
        coinCollect->GetTransform().SetParent(nullptr);
        Destroy(Ref<SceneObject>(&coinCollect->GetObject()), effectLife);
    }
}

} // namespace topfloor
