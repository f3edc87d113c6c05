#include "engine/physics/ContactReports.h"

#include "engine/core/Guarded.h"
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

void ContactReports::Deliver(std::map<PairKey, Touch>& touching, std::map<PairKey, Touch> found) {
    struct Report {
        Touch touch;
        Moment moment;
    };
    std::vector<Report> reports;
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

    for (const Report& report : reports) {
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

SceneObject& Collision::GetObject() const {
    return collider->GetObject();
}

} // namespace topfloor
