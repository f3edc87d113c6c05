/*
 * Turns two snapshots of touching pairs, the last step's and this step's, into enter, stay and
 * exit calls on the components of both sides. The 3D and 2D entry points share one template, which
 * swaps the stored map first, compares the two, and then tells side `a` and side `b` of a pair in
 * turn. Tell gathers the listeners and puts the touch in the terms of the side that hears it, and
 * Call picks the handler for the moment. The reports are pointers into the two maps, so both maps
 * have to outlive the delivery.
 */
#include "engine/physics/ContactReports.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {
namespace {

/// The components that hear about a collider's contacts: those on its object and on its body's object.
std::vector<Ref<Behaviour>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Behaviour>> listeners = collider.GetComponents<Behaviour>();
    // The body's components are added only when the body sits on another object; otherwise a
    // component beside both would hear the contact twice. For a collider on a child object, the
    // child's components come first, then the body's.
    if (const Ref<Rigidbody> body = collider.AttachedRigidbody();
        body.IsSet() && &body->GetObject() != &collider.GetObject()) {
        for (const Ref<Behaviour>& listener : body->GetComponents<Behaviour>()) listeners.push_back(listener);
    }
    return listeners;
}

} // namespace

// Walks both sorted maps side by side, so the reports come out in key order, ends included. With
// pairs 1-2 and 1-3 before, and 1-3 and 2-4 now, it gives Exit for 1-2, Stay for 1-3 and Enter for
// 2-4. An Exit points at the old touch, the others at the new one.
template <class Contact>
std::vector<ContactReports::Report<Contact>> ContactReports::Compare(const std::map<PairKey, Contact>& before,
                                                                     const std::map<PairKey, Contact>& found) {
    std::vector<Report<Contact>> reports;
    auto was = before.begin();
    for (const auto& [key, touch] : found) {
        for (; was != before.end() && was->first < key; ++was) reports.push_back({&was->second, Moment::Exit});
        const bool went = was != before.end() && was->first == key;
        reports.push_back({&touch, went ? Moment::Stay : Moment::Enter});
        if (went) ++was;
    }
    // Old pairs still left here sort after the last pair found, so they have ended too.
    for (; was != before.end(); ++was) reports.push_back({&was->second, Moment::Exit});
    return reports;
}

template <class Contact>
void ContactReports::DeliverAll(std::map<PairKey, Contact>& touching, std::map<PairKey, Contact> found) {
    // The reports point into the last step's touches and this step's. A listener may step the world again, which
    // replaces the touches kept in it, so those replaced are held here until the outermost delivery is done.
    static int depth = 0;
    static std::vector<std::map<PairKey, Contact>> replaced;
    // Kept before anyone hears, since a listener may switch colliders off or step the world again.
    std::map<PairKey, Contact> before = std::exchange(touching, std::move(found));
    // Compared with `touching`, since `found` has been moved from. Moving a map leaves its
    // elements where they are, so these pointers hold even when a nested delivery moves `touching`
    // away.
    const std::vector<Report<Contact>> reports = Compare(before, touching);
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    };
    {
        const Depth inside;
        for (const auto& report : reports) {
            Tell(*report.touch, report.moment, false);
            Tell(*report.touch, report.moment, true);
        }
    }
    // A count still above zero means that this delivery runs inside a listener of another one,
    // whose reports may point into `before`.
    if (depth > 0) {
        replaced.push_back(std::move(before));
    } else {
        replaced.clear();
    }
}

void ContactReports::Deliver(std::map<PairKey, Touch>& touching, std::map<PairKey, Touch> found) {
    DeliverAll(touching, std::move(found));
}

void ContactReports::Deliver2D(std::map<PairKey, Touch2D>& touching, std::map<PairKey, Touch2D> found) {
    DeliverAll(touching, std::move(found));
}

// Tells one side. An Exit carries the impulse and relative velocity of the last step in which the
// pair touched, but no contacts.
void ContactReports::Tell(const Touch& touch, Moment moment, bool mirrored) {
    const Ref<Collider>& self = mirrored ? touch.b : touch.a;
    const Ref<Collider>& other = mirrored ? touch.a : touch.b;
    // A side that has gone, or switched its collider off, hears nothing more; the other still hears the end.
    if (!self || !self->IsRunning() || !other.IsSet()) return;

    const std::vector<Ref<Behaviour>> listeners = ListenersOf(*self);
    if (listeners.empty()) return;
    if (touch.trigger) {
        for (const Ref<Behaviour>& listener : listeners) {
            // Tested right before the call, as an earlier listener may have destroyed this one.
            if (listener) Call(*listener, moment, *other);
        }
        return;
    }
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.transform = collision.rigidbody.IsSet() ? &collision.rigidbody->GetTransform() : &other->GetTransform();
    // The touch is stored as side `a` sees it, so side `b` gets the vectors turned round: a normal
    // of (0, 1, 0) reaches it as (0, -1, 0).
    const float sign = mirrored ? -1.f : 1.f;
    collision.impulse = touch.impulse * sign;
    collision.relativeVelocity = touch.relativeVelocity * sign;
    if (moment != Moment::Exit) {
        for (ContactPoint point : touch.points) {
            point.normal *= sign;
            if (mirrored) std::swap(point.thisCollider, point.otherCollider);
            collision.contacts.push_back(point);
        }
    }
    for (const Ref<Behaviour>& listener : listeners) {
        if (listener) Call(*listener, moment, collision);
    }
}

void ContactReports::Call(Behaviour& behaviour, Moment moment, const Collision& collision) {
    Guarded(&behaviour, [&] {
        if (moment == Moment::Enter) behaviour.OnCollisionEnter(collision);
        if (moment == Moment::Stay) behaviour.OnCollisionStay(collision);
        if (moment == Moment::Exit) behaviour.OnCollisionExit(collision);
    });
}

void ContactReports::Call(Behaviour& behaviour, Moment moment, Collider& other) {
    Guarded(&behaviour, [&] {
        if (moment == Moment::Enter) behaviour.OnTriggerEnter(other);
        if (moment == Moment::Stay) behaviour.OnTriggerStay(other);
        if (moment == Moment::Exit) behaviour.OnTriggerExit(other);
    });
}

// Works as the 3D one does, except that Collision2D has no total impulse. The push is found only
// in the contact points, so an Exit has none.
void ContactReports::Tell(const Touch2D& touch, Moment moment, bool mirrored) {
    const Ref<Collider2D>& self = mirrored ? touch.b : touch.a;
    const Ref<Collider2D>& other = mirrored ? touch.a : touch.b;
    if (!self || !self->IsRunning() || !other.IsSet()) return;
    std::vector<Ref<Behaviour>> listeners = self->GetComponents<Behaviour>();
    if (const Ref<Rigidbody2D> body = self->AttachedRigidbody();
        body.IsSet() && &body->GetObject() != &self->GetObject()) {
        for (const Ref<Behaviour>& listener : body->GetComponents<Behaviour>()) listeners.push_back(listener);
    }

    if (touch.trigger) {
        for (const Ref<Behaviour>& listener : listeners) {
            if (listener) Call(*listener, moment, *other);
        }
        return;
    }
    Collision2D collision;
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->AttachedRigidbody();
    collision.transform = collision.rigidbody.IsSet() ? &collision.rigidbody->GetTransform() : &other->GetTransform();
    const float sign = mirrored ? -1.f : 1.f;
    collision.relativeVelocity = touch.relativeVelocity * sign;
    if (moment != Moment::Exit) {
        for (ContactPoint2D point : touch.points) {
            point.normal *= sign;
            if (mirrored) std::swap(point.collider, point.otherCollider);
            collision.contacts.push_back(point);
        }
    }
    for (const Ref<Behaviour>& listener : listeners) {
        if (listener) Call(*listener, moment, collision);
    }
}

void ContactReports::Call(Behaviour& behaviour, Moment moment, const Collision2D& collision) {
    Guarded(&behaviour, [&] {
        if (moment == Moment::Enter) behaviour.OnCollisionEnter2D(collision);
        if (moment == Moment::Stay) behaviour.OnCollisionStay2D(collision);
        if (moment == Moment::Exit) behaviour.OnCollisionExit2D(collision);
    });
}

void ContactReports::Call(Behaviour& behaviour, Moment moment, Collider2D& other) {
    Guarded(&behaviour, [&] {
        if (moment == Moment::Enter) behaviour.OnTriggerEnter2D(other);
        if (moment == Moment::Stay) behaviour.OnTriggerStay2D(other);
        if (moment == Moment::Exit) behaviour.OnTriggerExit2D(other);
    });
}

SceneObject& Collision2D::GetObject() const {
    return collider->GetObject();
}

// This is the object that the collider itself is on. When the body sits on a parent, `transform`
// is the parent's but this is still the child.
SceneObject& Collision::GetObject() const {
    return collider->GetObject();
}

} // namespace topfloor
