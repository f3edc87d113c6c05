/*
 * Holds the balloon still with a kinematic body from its first frame. Breaking frees that body,
 * knocks it along the blow and schedules its removal; from then on Update lifts it a little each
 * frame.
 */
#include "combat/props/Balloon.h"

#include "combat/props/BodyContact.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void Balloon::Describe(Fields<Balloon>& fields) {
    fields.Inherit<Breakable>();
    fields.Add("breaksByAliveEnemy", &Balloon::breaksByAliveEnemy);
    fields.Add("antiGravity", &Balloon::antiGravity);
    fields.Add("shiftPower", &Balloon::shiftPower);
}

bool Balloon::ShouldBreak(BreakSource source) {
    CheckSource(source);
    return source != BreakSource::FromEnemyCollision || breaksByAliveEnemy;
}

void Balloon::Start() {
    rb = GetComponent<Rigidbody>();
    rb->SetKinematic(true);
}

void Balloon::Update() {
    if (broken && rb) rb->AddForce(axis::up * antiGravity);
}

void Balloon::OnCollisionEnter(const Collision& collision) {
    // A collision may report no contact points, so the count is tested before the first one is
    // read.
    if (!BodyContact::Test(*this, collision, false, false).breaks || collision.ContactCount() == 0) return;
    Break(collision.GetContact(0).point, -Normalized(collision.impulse));
}

void Balloon::BreakVirtual(Vec3, Vec3 impulse) {
    // A break can arrive before Start has filled this in.
    if (!rb) rb = GetComponent<Rigidbody>();
    // A kinematic body takes no forces, so it has to be freed before the impulse.
    rb->SetKinematic(false);
    rb->AddForce(impulse * shiftPower, ForceMode::Impulse);
    Destroy(Ref<SceneObject>(&GetObject()), 4 + 0.5f * Random::Value());
}

} // namespace topfloor
