/*
 * Ties rigid bodies together with Bullet constraints, and follows joints as they are switched on,
 * switched off or moved to another scene. Switching a joint on only makes its link and flags the
 * world. Connect is a separate step, in which the joint's own Make builds the constraint from two
 * frames, and Disconnect undoes it. The link owns the constraint while the dynamics world holds a
 * bare pointer to it, so the constraint has to leave that world before it is freed.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace topfloor {

void Joint::Describe(Fields<Joint>& fields) {
    fields.Add("connectedBody", &Joint::connectedBody);
    fields.Add("anchor", &Joint::anchor);
    fields.Add("axis", &Joint::axis);
}

// Defined here because the header only declares JointLink, and destroying a unique_ptr to it needs
// the whole type.
Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnEnable() {
    PhysicsScene::Add(*this);
}

void Joint::OnDisable() {
    PhysicsScene::Remove(*this);
}

// Add picks the world from the object, so a running joint is taken out and added afresh, with a
// new serial.
void Joint::OnSceneChanged() {
    if (!link) return;
    PhysicsScene::Remove(*this);
    PhysicsScene::Add(*this);
}

void HingeJoint::Describe(Fields<HingeJoint>& fields) {
    fields.Inherit<Joint>();
    fields.Add("lowerLimit", &HingeJoint::lowerLimit);
    fields.Add("upperLimit", &HingeJoint::upperLimit);
}

std::unique_ptr<btTypedConstraint> HingeJoint::Make(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                                    const btTransform& otherFrame) const {
    // A hinge turns about the frames' z axis, which this brings onto the joint's axis, their x.
    const btTransform zOntoX(btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI));
    // Multiplied on the right, the turn acts within each frame: a quarter turn about y carries (0,
    // 0, 1) to (1, 0, 0).
    auto hinge = std::make_unique<btHingeConstraint>(own, other, ownFrame * zOntoX, otherFrame * zOntoX);
    hinge->setLimit(Radians(lowerLimit), Radians(upperLimit));
    return hinge;
}

void CharacterJoint::Describe(Fields<CharacterJoint>& fields) {
    fields.Inherit<Joint>();
    fields.Add("swingLimit", &CharacterJoint::swingLimit);
    fields.Add("twistLimit", &CharacterJoint::twistLimit);
}

std::unique_ptr<btTypedConstraint> CharacterJoint::Make(btRigidBody& own, btRigidBody& other,
                                                        const btTransform& ownFrame,
                                                        const btTransform& otherFrame) const {
    auto joint = std::make_unique<btConeTwistConstraint>(own, other, ownFrame, otherFrame);
    // The same limit for both swing directions makes the cone round. Bullet takes radians, so 40
    // degrees goes in as about 0.7.
    joint->setLimit(Radians(swingLimit), Radians(swingLimit), Radians(twistLimit));
    return joint;
}

void PhysicsWorld::Add(JointLink& link) {
    link.world = this;
    InsertInOrder(joints, &link);
}

void PhysicsWorld::Remove(JointLink& link) {
    Disconnect(link);
    std::erase(joints, &link);
}

// Gives up, leaving no constraint, when a body it needs is not in this world or not yet built, or
// when the joint names its own body. The link must come in disconnected: assigning over a live
// constraint would free it while the dynamics world still points at it.
void PhysicsWorld::Connect(JointLink& link) {
    const Joint& joint = *link.joint;
    const Ref<Rigidbody> own = joint.GetComponent<Rigidbody>();
    if (!own.IsSet() || !own->link || own->link->world != this || !own->link->rigid) return;
    BodyLink* other = nullptr;
    if (joint.connectedBody) {
        if (!joint.connectedBody->link || joint.connectedBody->link->world != this) return;
        other = joint.connectedBody->link.get();
        if (!other->rigid || other == own->link.get()) return;
    }
    link.own = own->link.get();
    link.other = other;

    const Transform& transform = joint.GetTransform();
    const Quat turn =
        FromToRotation(axis::right, Normalized(joint.axis) == Vec3{} ? axis::right : Normalized(joint.axis));
    // The frame is given without scale, so the anchor is scaled here: 0.5 at a scale of 2 becomes
    // 1.
    const btTransform ownFrame(ToBullet(turn), ToBullet(joint.anchor * transform.WorldScale()));
    btRigidBody& ownRigid = *link.own->rigid;
    btRigidBody& otherRigid = other ? *other->rigid : btTypedConstraint::getFixedBody();
    // The same frame seen from the other body, which makes the present poses the rest pose.
    // Without turns, a frame at x = 3 and a body at x = 1 give x = 2.
    const btTransform otherFrame = otherRigid.getWorldTransform().inverse() * ownRigid.getWorldTransform() * ownFrame;
    link.constraint = joint.Make(ownRigid, otherRigid, ownFrame, otherFrame);
    dynamics.addConstraint(link.constraint.get(), true);
}

void PhysicsWorld::Disconnect(JointLink& link) {
    if (link.constraint) dynamics.removeConstraint(link.constraint.get());
    link.constraint.reset();
    link.own = link.other = nullptr;
}

void PhysicsScene::Add(Joint& joint) {
    if (joint.link) return;
    PhysicsWorld& world = *Of(joint.GetObject()).world;
    joint.link = std::make_unique<JointLink>();
    joint.link->joint = &joint;
    joint.link->serial = PhysicsSettings().nextSerial++;
    world.Add(*joint.link);
    world.changed = true;
    world.jointsWaiting = true;
}

void PhysicsScene::Remove(Joint& joint) {
    if (!joint.link) return;
    joint.link->world->Remove(*joint.link);
    joint.link.reset();
}

} // namespace topfloor
