/*
 * Turns a hit on a pane into a burst of shards. Contacts pass through CollisionTest and then
 * Break, with ShouldBreak and BreakVirtual supplying the pane's own answer and effect. The shard
 * list is filled in Awake, thrown by Scatter, and handed to Retire, which empties it.
 */
#include "combat/props/GlassScript.h"

#include "combat/props/BodyContact.h"
#include "combat/props/Fragments.h"
#include "combat/weapons/PlayerProjectile.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"

namespace topfloor {

void GlassScript::Describe(Fields<GlassScript>& fields) {
    fields.Inherit<Breakable>();
    fields.Add("passableWhenBroken", &GlassScript::passableWhenBroken);
    fields.Add("power", &GlassScript::power);
    fields.Require("brokenParent", &GlassScript::brokenParent);
    fields.Require("clearGlass", &GlassScript::clearGlass);
}

bool GlassScript::ShouldBreak(BreakSource source) {
    CheckSource(source);
    return true;
}

void GlassScript::Awake() {
    glassParts = Fragments::Find(brokenParent);
}

// The contact count is checked before contact 0 is read. The impulse is normalised, so a collision
// passes on its direction but not its strength.
void GlassScript::OnCollisionEnter(const Collision& collision) {
    if (!CollisionTest(collision) || collision.ContactCount() == 0) return;
    Break(collision.GetContact(0).point, -Normalized(collision.impulse));
}

bool GlassScript::CollisionTest(const Collision& collision) {
    const Ref<Rigidbody>& body = collision.rigidbody;
    // Something hit without a rigidbody is refused first, since the later tests dereference the
    // body.
    if (!body.IsSet() || body->IsKinematic() || BodyContact::IsLivingBody(collision)) return false;
    return BodyContact::IsCorpse(*body) || body->GetComponent<PlayerProjectile>().IsSet();
}

void GlassScript::BreakVirtual(Vec3 pos, Vec3 impulse) {
    brokenParent->GetObject().SetActive(true);
    if (passableWhenBroken) {
        GetObject().SetActive(false);
    } else {
        clearGlass->SetEnabled(false);
    }
    Fragments::Scatter(glassParts, pos, impulse, power, 0.5f, 0.3f, 0.5f);
    // The shards begin to sink after 3 s plus a random part: a draw of 0.4 gives 3.4 s, and they
    // are destroyed 3 s after that.
    Fragments::Retire(*this, glassParts, 3 + Random::Value());
}

} // namespace topfloor
