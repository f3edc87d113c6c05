/*
 * Keeps a body's settings in its own fields and carries changes and pushes over to a Bullet body
 * that PhysicsScene supplies. Velocities, forces and sleep reach that body through Rigid, which
 * may give null: reads then fall back to zero, false or the transform, and writes do nothing. New
 * mass, gravity, constraints or kinematic state are stored first, then PhysicsScene is asked for a
 * rebuild, while the move calls only leave a target in `link`. The event handlers at the end pass
 * the component's comings, goings and moves on to PhysicsScene.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace topfloor {

btRigidBody* Rigidbody::Rigid() const {
    return PhysicsScene::Synced(*this);
}

void Rigidbody::Describe(Fields<Rigidbody>& fields) {
    fields.Add("mass", &Rigidbody::mass);
    fields.Add("drag", &Rigidbody::drag);
    fields.Add("angularDrag", &Rigidbody::angularDrag);
    fields.Add("useGravity", &Rigidbody::useGravity);
    fields.Add("isKinematic", &Rigidbody::isKinematic);
    fields.Add("detectCollisions", &Rigidbody::detectCollisions);
    fields.Add("constraints", &Rigidbody::constraints);
    fields.Add("interpolation", &Rigidbody::interpolation);
    fields.Add("maxAngularVelocity", &Rigidbody::maxAngularVelocity);
}

// Defined here because the header only declares BodyLink, and the unique_ptr that owns it needs
// the complete type to destroy it.
Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float newMass) {
    mass = newMass;
    PhysicsScene::Rebuild(*this);
}

void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    PhysicsScene::Rebuild(*this);
}

void Rigidbody::SetKinematic(bool on) {
    if (std::exchange(isKinematic, on) == on) return;
    PhysicsScene::Rebuild(*this);
    // Pairs depend on whether a body moves by itself.
    if (link) link->moved = true;
}

void Rigidbody::SetDetectCollisions(bool on) {
    if (std::exchange(detectCollisions, on) == on) return;
    // `link` is used unchecked here, so a body from Rigid must imply a link. Without one, only the
    // field changes.
    if (btRigidBody* rigid = Rigid()) link->world->Refilter(*rigid);
}

void Rigidbody::SetConstraints(RigidbodyConstraints newConstraints) {
    constraints = newConstraints;
    PhysicsScene::Rebuild(*this);
}

Vec3 Rigidbody::Velocity() const {
    const btRigidBody* rigid = Rigid();
    return rigid ? FromBullet(rigid->getLinearVelocity()) : Vec3{};
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Rigid(); rigid && !isKinematic) {
        rigid->setLinearVelocity(ToBullet(velocity));
        // Bullet does not move a sleeping body, so a new velocity must wake it; zero leaves a
        // sleeper asleep.
        if (velocity != Vec3{}) rigid->activate(true);
    }
}

Vec3 Rigidbody::AngularVelocity() const {
    const btRigidBody* rigid = Rigid();
    return rigid ? FromBullet(rigid->getAngularVelocity()) : Vec3{};
}

void Rigidbody::SetAngularVelocity(Vec3 velocity) {
    if (btRigidBody* rigid = Rigid(); rigid && !isKinematic) {
        rigid->setAngularVelocity(ToBullet(ClampLength(velocity, maxAngularVelocity)));
        if (velocity != Vec3{}) rigid->activate(true);
    }
}

Vec3 Rigidbody::Position() const {
    const btRigidBody* rigid = Rigid();
    return rigid ? FromBullet(rigid->getWorldTransform().getOrigin()) : GetTransform().Position();
}

Quat Rigidbody::Rotation() const {
    const btRigidBody* rigid = Rigid();
    return rigid ? FromBullet(rigid->getWorldTransform().getRotation()) : GetTransform().Rotation();
}

void Rigidbody::MovePosition(Vec3 position) {
    // Only noted here, so Position still gives the old place until a step takes the target up.
    // Without a link the call is dropped.
    if (link) link->targetPosition = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
    if (link) link->targetRotation = Normalized(rotation);
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    btRigidBody* rigid = Rigid();
    if (!rigid || isKinematic) return;
    const btVector3 push = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: rigid->applyCentralForce(push); break;
        // Bullet divides by the mass later, so it is multiplied in first: a push of 10 on a mass
        // of 4 becomes a force of 40, which accelerates the body by 10.
        case ForceMode::Acceleration: rigid->applyCentralForce(push * (1 / rigid->getInvMass())); break;
        case ForceMode::Impulse: rigid->applyCentralImpulse(push); break;
        case ForceMode::VelocityChange:
            // Setting a velocity bypasses the linear factor that Bullet applies to forces and
            // impulses, so it is multiplied in here to keep frozen axes still.
            rigid->setLinearVelocity(rigid->getLinearVelocity() + push * rigid->getLinearFactor());
            break;
    }
    rigid->activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    btRigidBody* rigid = Rigid();
    if (!rigid || isKinematic) return;
    // Bullet wants the point relative to the centre of mass, in world axes; a push whose line
    // misses that centre also spins the body.
    const btVector3 arm = ToBullet(position) - rigid->getCenterOfMassPosition();
    const btVector3 push = ToBullet(force);
    switch (mode) {
        case ForceMode::Force: rigid->applyForce(push, arm); break;
        case ForceMode::Acceleration: rigid->applyForce(push * (1 / rigid->getInvMass()), arm); break;
        case ForceMode::Impulse: rigid->applyImpulse(push, arm); break;
        case ForceMode::VelocityChange: rigid->applyImpulse(push * (1 / rigid->getInvMass()), arm); break;
    }
    rigid->activate(true);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    btRigidBody* rigid = Rigid();
    if (!rigid || isKinematic) return;
    const btVector3 twist = ToBullet(torque);
    switch (mode) {
        case ForceMode::Force: rigid->applyTorque(twist); break;
        case ForceMode::Impulse: rigid->applyTorqueImpulse(twist); break;
        case ForceMode::Acceleration:
        case ForceMode::VelocityChange: {
            // Without the mass: the body's inertia is taken out, so every body turns alike.
            const btVector3 change = mode == ForceMode::Acceleration ? twist * Time::fixedDelta : twist;
            // An acceleration of 10 over a step of 0.02 seconds adds 0.2 radians a second; a
            // velocity change adds its full value at once.
            rigid->setAngularVelocity(rigid->getAngularVelocity() + change * rigid->getAngularFactor());
            break;
        }
    }
    rigid->activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
    // Distance and falloff are measured from the lowered centre too. With a blast at the origin, a
    // modifier of 4 and a body at (3, 0, 0), `away` is (3, 4, 0) and the distance 5; a radius of
    // 10 then halves a force of 100, giving (30, 40, 0).
    const Vec3 centre = position - axis::up * upwardsModifier;
    const Vec3 away = Position() - centre;
    const float distance = Length(away);
    if (radius > 0 && distance > radius) return;
    const float falloff = radius > 0 ? 1 - distance / radius : 1;
    // A body right at the centre is thrown straight up.
    const Vec3 direction = distance > tinyLength ? away / distance : axis::up;
    AddForce(direction * force * falloff, mode);
}

bool Rigidbody::IsSleeping() const {
    const btRigidBody* rigid = Rigid();
    return rigid && rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    btRigidBody* rigid = Rigid();
    if (!rigid || isKinematic) return;
    // Cleared before sleeping, or the body would carry on with its old motion once woken.
    rigid->setLinearVelocity({0, 0, 0});
    rigid->setAngularVelocity({0, 0, 0});
    rigid->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (btRigidBody* rigid = Rigid(); rigid && !isKinematic) rigid->activate(true);
}

void Rigidbody::OnEnable() {
    PhysicsScene::Add(*this);
}

void Rigidbody::OnDisable() {
    PhysicsScene::Remove(*this);
}

void Rigidbody::OnMoved() {
    PhysicsScene::NoteMoved(*this);
}

void Rigidbody::OnSceneChanged() {
    // Without a link there is no entry to carry over; otherwise the body is taken out before it is
    // added again.
    if (!link) return;
    PhysicsScene::Remove(*this);
    PhysicsScene::Add(*this);
}

void Rigidbody::OnHierarchyChanged() {
    PhysicsScene::Reattach(*this);
}

} // namespace topfloor
