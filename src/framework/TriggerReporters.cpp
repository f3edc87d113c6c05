/*
 * Raises trigger assets from three sources: physics contacts, keys and animation events. A contact
 * handler picks the asset for enter, stay or exit and hands it to the helper for 3D collisions, 2D
 * collisions or trigger volumes. Each helper works out the vector for its kind of contact, and all
 * of them end in Report, which filters the other object and raises. Keys and animation events pick
 * a trigger by its index in a list instead, with no filter.
 */
#include "framework/TriggerReporters.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Collision2D.h"
#include "framework/DLog.h"

namespace topfloor {

void TriggerOnCollision::Describe(Fields<TriggerOnCollision>& fields) {
    fields.Add("collisionLayer", &TriggerOnCollision::collisionLayer);
    fields.Add("lookForName", &TriggerOnCollision::lookForName);
    fields.Add("lookForComponent", &TriggerOnCollision::lookForComponent);
    fields.Add("onEnter", &TriggerOnCollision::onEnter);
    fields.Add("onExit", &TriggerOnCollision::onExit);
    fields.Add("onStay", &TriggerOnCollision::onStay);
}

void TriggerOnCollision::CheckType() {
    // A 2D collider is looked for first, so an object with both kinds counts as 2D.
    if (const Ref<Collider2D> flat = GetComponent<Collider2D>(); flat.IsSet()) {
        physicsType = flat->IsTrigger() ? PhysicsType::Trigger2D : PhysicsType::Collision2D;
    } else if (const Ref<Collider> solid = GetComponent<Collider>(); solid.IsSet()) {
        physicsType = solid->IsTrigger() ? PhysicsType::Trigger3D : PhysicsType::Collision3D;
    } else {
        DLog::Error("No colliders in " + Name() + "!", DLog::Level::Normal, "COLLISION (CR)");
        physicsType = PhysicsType::None;
    }
}

// Tests layer, name and component in that order, and the first failure gives the reason in the
// log. An empty name or component setting accepts any object. The verdict about tags stands for a
// missing component.
bool TriggerOnCollision::CheckPrerequisites(PhysicsType, const SceneObject& go) const {
    std::string verdict = "!";
    if (!collisionLayer.Includes(go.Layer())) {
        verdict = ", but it has a wrong layer";
    } else if (!lookForName.empty() && lookForName != go.Name()) {
        verdict = ", but it has a wrong name";
    } else if (!lookForComponent.empty() && !go.GetComponent(lookForComponent).IsSet()) {
        verdict = ", but it has a wrong tags";
    }
    DLog::Log(Name() + " collided with " + go.Name() + verdict, DLog::Level::UltraVerbose, "COLLISION (CR)");
    // The text doubles as the result: it is still "!" only if no test failed.
    return verdict == "!";
}

void TriggerOnCollision::Report(const Ref<CollisionTrigger>& asset, PhysicsType pt, SceneObject& other, Vec3 payload) {
    // The filter runs before the asset is looked at, so a contact is logged even when no asset is
    // set for it. This component becomes the author, and the other object the target.
    if (CheckPrerequisites(pt, other) && asset.IsSet()) asset->Raise(this, &other, payload);
}

void TriggerOnCollision::ReportCollision(const Ref<CollisionTrigger>& asset, const Collision& collision) {
    // Passes on the impulse of the whole collision, unlike the 2D case, which takes one contact
    // point.
    Report(asset, PhysicsType::Collision3D, collision.GetObject(), collision.impulse);
}

void TriggerOnCollision::ReportCollision2D(const Ref<CollisionTrigger>& asset, const Collision2D& collision) {
    // An end report may come without contact points, and then carries no push.
    Vec3 push(0);
    if (collision.ContactCount() > 0) {
        // Only the first contact point counts, however many there are. A normal of (0, 1) with an
        // impulse of 4 gives (0, 4, 0).
        const ContactPoint2D& first = collision.GetContact(0);
        push = Vec3(first.normal * first.normalImpulse, 0);
    }
    Report(asset, PhysicsType::Collision2D, collision.GetObject(), push);
}

void TriggerOnCollision::ReportVolume(const Ref<CollisionTrigger>& asset, PhysicsType pt, SceneObject& other) {
    // Volumes report no impulse, so the payload is the offset from this object to the other, at
    // full length: from (1, 0, 0) to (4, 0, 0) it is (3, 0, 0).
    Report(asset, pt, other, other.GetTransform().Position() - GetTransform().Position());
}

// The six collision handlers differ only in the asset they pick and in the 2D or 3D helper they
// call.
void TriggerOnCollision::OnCollisionEnter(const Collision& collision) {
    ReportCollision(onEnter, collision);
}
void TriggerOnCollision::OnCollisionStay(const Collision& collision) {
    ReportCollision(onStay, collision);
}
void TriggerOnCollision::OnCollisionExit(const Collision& collision) {
    ReportCollision(onExit, collision);
}
void TriggerOnCollision::OnCollisionEnter2D(const Collision2D& collision) {
    ReportCollision2D(onEnter, collision);
}
void TriggerOnCollision::OnCollisionStay2D(const Collision2D& collision) {
    ReportCollision2D(onStay, collision);
}
void TriggerOnCollision::OnCollisionExit2D(const Collision2D& collision) {
    ReportCollision2D(onExit, collision);
}

// Volume handlers get the other collider rather than a collision, so they pass on its object and
// name the physics type themselves.
void TriggerOnCollision::OnTriggerEnter(Collider& other) {
    ReportVolume(onEnter, PhysicsType::Trigger3D, other.GetObject());
}
void TriggerOnCollision::OnTriggerStay(Collider& other) {
    ReportVolume(onStay, PhysicsType::Trigger3D, other.GetObject());
}
void TriggerOnCollision::OnTriggerExit(Collider& other) {
    ReportVolume(onExit, PhysicsType::Trigger3D, other.GetObject());
}
void TriggerOnCollision::OnTriggerEnter2D(Collider2D& other) {
    ReportVolume(onEnter, PhysicsType::Trigger2D, other.GetObject());
}
void TriggerOnCollision::OnTriggerStay2D(Collider2D& other) {
    ReportVolume(onStay, PhysicsType::Trigger2D, other.GetObject());
}
void TriggerOnCollision::OnTriggerExit2D(Collider2D& other) {
    ReportVolume(onExit, PhysicsType::Trigger2D, other.GetObject());
}

void TriggerOnButton::Describe(Fields<TriggerOnButton>& fields) {
    fields.Add("pTypes", &TriggerOnButton::pTypes);
    fields.Add("triggers", &TriggerOnButton::triggers);
    fields.Add("buttons", &TriggerOnButton::buttons);
}

// Entry i of `buttons`, `pTypes` and `triggers` belong together, and the length of `buttons` sets
// how many are used. One key may appear several times, with a different press type or trigger each
// time.
void TriggerOnButton::Update() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Key key = buttons[i];
        bool holds = false;
        // A `pTypes` list shorter than `buttons` makes at() throw. OnHold and OnNotHold raise on
        // every frame in which they are true, not once per change.
        switch (pTypes.at(i)) {
            case PressType::OnPress: holds = Input::GetKeyDown(key); break;
            case PressType::OnHold: holds = Input::GetKey(key); break;
            case PressType::OnRelease: holds = Input::GetKeyUp(key); break;
            case PressType::OnNotHold: holds = !Input::GetKey(key); break;
        }
        // The `triggers` list is indexed only when the condition holds, so a missing entry throws
        // at that moment and not before.
        if (holds) triggers.at(i)->Raise(this);
    }
}

void TriggerOnAnimationEvent::Describe(Fields<TriggerOnAnimationEvent>& fields) {
    fields.Add("triggers", &TriggerOnAnimationEvent::triggers);
    fields.AddHandler("Activate", &TriggerOnAnimationEvent::Activate);
}

void TriggerOnAnimationEvent::Activate(int n) {
    // `n` is an index from 0. A negative one turns into a huge unsigned value, so at() throws for
    // it just as for one past the end.
    triggers.at(static_cast<std::size_t>(n))->Raise(this);
}

} // namespace topfloor
