/*
 * Swaps an intact piece of furniture for its broken pieces and releases any coins it holds. Awake
 * gathers the pieces and prepares the coins, so both are ready before the first break. A collision
 * is judged by BodyContact, goes through Break, and may then raise a noise; the visible change
 * happens in BreakVirtual.
 */
#include "combat/props/PropsScript.h"

#include "ai/NoiseTransmitter.h"
#include "combat/props/BodyContact.h"
#include "combat/props/Fragments.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"

namespace topfloor {

void PropsScript::Describe(Fields<PropsScript>& fields) {
    fields.Inherit<Breakable>();
    fields.Add("movable", &PropsScript::movable);
    fields.Add("breaksByAliveEnemy", &PropsScript::breaksByAliveEnemy);
    fields.Add("power", &PropsScript::power);
    fields.Require("brokenParent", &PropsScript::brokenParent);
    fields.Require("clear", &PropsScript::clear);
    fields.Add("moneyDrop", &PropsScript::moneyDrop);
}

bool PropsScript::ShouldBreak(BreakSource source) {
    CheckSource(source);
    // A collision with an enemy breaks the prop only when breaksByAliveEnemy is set; other sources
    // do so regardless.
    return source != BreakSource::FromEnemyCollision || breaksByAliveEnemy;
}

void PropsScript::Awake() {
    brokenParts = Fragments::Find(brokenParent);
    moneyDrop.InstantiateCoins(GetTransform().Position(), &GetTransform());
}

void PropsScript::OnCollisionEnter(const Collision& collision) {
    const BodyContact::Verdict verdict = BodyContact::Test(*this, collision, movable, true);
    if (!verdict.breaks || collision.ContactCount() == 0) return;
    Break(collision.GetContact(0).point, -Normalized(collision.impulse));
    // Noise is raised only on this collision path, so a break that comes from elsewhere raises
    // none here.
    if (verdict.noise && NoiseTransmitter::instance) NoiseTransmitter::RaiseNoise(GetTransform().Position(), nullptr);
}

void PropsScript::BreakVirtual(Vec3 pos, Vec3 impulse) {
    brokenParent->GetObject().SetActive(true);
    clear->GetObject().SetActive(false);
    // The intact model may have moved since the start, so the pieces take over its pose. This must
    // precede Scatter, which works out each push from the piece's position.
    brokenParent->SetPose(clear->Position(), clear->Rotation());
    Fragments::Scatter(brokenParts, pos, impulse, power, 0.5f, 0.3f, 0.5f);
    Fragments::Retire(*this, brokenParts, 2 + 0.5f * Random::Value());
    if (moneyDrop.LootAmount > 0) moneyDrop.DropMoney(GetTransform().Position());
}

} // namespace topfloor
