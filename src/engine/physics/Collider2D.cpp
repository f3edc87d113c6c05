/*
 * Connects 2D colliders and bodies to Physics2D and, through it, to Box2D. Changes to shape,
 * trigger, mass, parent or layer go through Physics2D::Renew, while gravity scale, velocity and
 * force act directly on the b2Body that Physics2D::Synced answers. That pointer may be null: reads
 * then give zero, and velocities and forces are dropped.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Links2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void Collider2D::Describe(Fields<Collider2D>& fields) {
    fields.Add("isTrigger", &Collider2D::isTrigger);
    fields.Add("offset", &Collider2D::offset);
}

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

// Renews even when the value is unchanged, unlike SetKinematic.
void Collider2D::SetTrigger(bool trigger) {
    isTrigger = trigger;
    Reshape();
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
    return GetComponentInParent<Rigidbody2D>();
}

void Collider2D::Reshape() {
    Physics2D::Renew(*this);
}

void Collider2D::OnEnable() {
    Physics2D::Add(*this);
}

void Collider2D::OnDisable() {
    Physics2D::Remove(*this);
}

void Collider2D::OnMoved() {
    Physics2D::NoteMoved(*this);
}

// A new parent can change which Rigidbody2D the shape belongs to.
void Collider2D::OnHierarchyChanged() {
    Physics2D::Renew(*this);
}

void Collider2D::OnLayerChanged() {
    Physics2D::Renew(*this);
}

void BoxCollider2D::Describe(Fields<BoxCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("size", &BoxCollider2D::size);
}

void BoxCollider2D::SetSize(Vec2 newSize) {
    size = newSize;
    Reshape();
}

void CircleCollider2D::Describe(Fields<CircleCollider2D>& fields) {
    fields.Inherit<Collider2D>();
    fields.Add("radius", &CircleCollider2D::radius);
}

void CircleCollider2D::SetRadius(float newRadius) {
    radius = newRadius;
    Reshape();
}

void Rigidbody2D::Describe(Fields<Rigidbody2D>& fields) {
    fields.Add("mass", &Rigidbody2D::mass);
    fields.Add("gravityScale", &Rigidbody2D::gravityScale);
    fields.Add("isKinematic", &Rigidbody2D::isKinematic);
}

Rigidbody2D::Rigidbody2D() = default;
Rigidbody2D::~Rigidbody2D() = default;

void Rigidbody2D::SetMass(float newMass) {
    mass = newMass;
    Physics2D::Renew(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale = scale;
    // The field keeps the scale even when there is no b2Body to take it.
    if (b2Body* box = Physics2D::Synced(*this)) box->SetGravityScale(scale);
}

void Rigidbody2D::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) != on) Physics2D::Renew(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    const b2Body* box = Physics2D::Synced(*this);
    return box ? Vec2(box->GetLinearVelocity().x, box->GetLinearVelocity().y) : Vec2{};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // No field holds the velocity, so without a b2Body the value is lost.
    if (b2Body* box = Physics2D::Synced(*this)) box->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    const b2Body* box = Physics2D::Synced(*this);
    // Box2D turns in radians a second and this class in degrees, so about 3.14 reads as 180.
    return box ? Degrees(box->GetAngularVelocity()) : 0;
}

void Rigidbody2D::SetAngularVelocity(float degrees) {
    if (b2Body* box = Physics2D::Synced(*this)) box->SetAngularVelocity(Radians(degrees));
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* box = Physics2D::Synced(*this);
    if (!box) return;
    // A force works over the next step, so a steady push has to be added again for each one. An
    // impulse changes the velocity at once: 6 on a b2Body of mass 2 adds 3. Both act at the centre
    // of mass and so cause no turning, and `true` wakes a sleeping b2Body. Box2D ignores both on
    // one that is not dynamic.
    if (mode == ForceMode2D::Force) box->ApplyForceToCenter({force.x, force.y}, true);
    if (mode == ForceMode2D::Impulse) box->ApplyLinearImpulseToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnEnable() {
    Physics2D::Add(*this);
}

void Rigidbody2D::OnDisable() {
    Physics2D::Remove(*this);
}

void Rigidbody2D::OnMoved() {
    Physics2D::NoteMoved(*this);
}

} // namespace topfloor
