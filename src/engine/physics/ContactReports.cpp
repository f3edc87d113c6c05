#include "engine/physics/ContactReports.h"

#include "engine/core/Guarded.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {
namespace {

/// The components that hear about a collider's contacts: those on its object and on its body's object.
std::vector<Ref<Behaviour>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Behaviour>> listeners = collider.GetComponents<Behaviour>();
    if (const Ref<Rigidbody> body = collider.AttachedRigidbody();
        body.IsSet() && &body->GetObject() != &collider.GetObject()) {
        for (const Ref<Behaviour>& listener : body->GetComponents<Behaviour>()) listeners.push_back(listener);
    }
    return listeners;
}

} // namespace

template <class Contact>
std::vector<ContactReports::Report<Contact>> ContactReports::Compare(std::map<PairKey, Contact>& touching,
                                                                     std::map<PairKey, Contact> found) {
    std::vector<Report<Contact>> reports;
    auto before = touching.begin();
    for (auto& [key, touch] : found) {
        for (; before != touching.end() && before->first < key; ++before) {
            reports.push_back({before->second, Moment::Exit});
        }
        const bool went = before != touching.end() && before->first == key;
        reports.push_back({touch, went ? Moment::Stay : Moment::Enter});
        if (went) ++before;
    }
    for (; before != touching.end(); ++before) reports.push_back({before->second, Moment::Exit});
    // Kept before anyone hears, since a listener may switch colliders off or step the world again.
    touching = std::move(found);
    return reports;
}

void ContactReports::Deliver(std::map<PairKey, Touch>& touching, std::map<PairKey, Touch> found) {
    for (const auto& report : Compare(touching, std::move(found))) {
        Tell(report.touch, report.moment, false);
        Tell(report.touch, report.moment, true);
    }
}

void ContactReports::Deliver2D(std::map<PairKey, Touch2D>& touching, std::map<PairKey, Touch2D> found) {
    for (const auto& report : Compare(touching, std::move(found))) {
        Tell(report.touch, report.moment, false);
        Tell(report.touch, report.moment, true);
    }
}

void ContactReports::Tell(const Touch& touch, Moment moment, bool mirrored) {
    const Ref<Collider>& self = mirrored ? touch.b : touch.a;
    const Ref<Collider>& other = mirrored ? touch.a : touch.b;
    // A side that has gone, or switched its collider off, hears nothing more; the other still hears the end.
    if (!self || !self->IsRunning() || !other.IsSet()) return;

    if (touch.trigger) {
        for (const Ref<Behaviour>& listener : ListenersOf(*self)) {
            if (listener) Call(*listener, moment, *other);
        }
        return;
    }
    Collision collision;
    collision.collider = other;
    collision.rigidbody = other->AttachedRigidbody();
    collision.transform = collision.rigidbody.IsSet() ? &collision.rigidbody->GetTransform() : &other->GetTransform();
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
    for (const Ref<Behaviour>& listener : ListenersOf(*self)) {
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

SceneObject& Collision::GetObject() const {
    return collider->GetObject();
}

} // namespace topfloor
