#pragma once

#include <memory>

#include "engine/scene/Component.h"

class btRigidBody;
class btTransform;
class btTypedConstraint;

namespace topfloor {

class Rigidbody;
struct JointLink;

/// Holds the body on its object to another at a shared point, the anchor. The bodies' poses when the joint wakes are
/// its rest pose. Jointed bodies do not collide with each other.
class Joint : public Component {
public:
    static void Describe(Fields<Joint>& fields);

    Joint();
    ~Joint() override;

    /// The body that this one hangs from; without one, it hangs from a fixed point of the world.
    Ref<Rigidbody> connectedBody;
    /// In this object's space.
    Vec3 anchor;
    /// The axis that the joint turns about, or twists about, in this object's space.
    Vec3 axis{1, 0, 0};

private:
    friend class PhysicsScene;
    friend struct PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void OnSceneChanged() override;
    /// Makes the library's joint between two bodies, with frames given in each body's space.
    virtual std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                                    const btTransform& otherFrame) const = 0;

    std::unique_ptr<JointLink> link;
};

/// A joint that turns about its axis alone, between two limits, as a knee or an elbow does.
class HingeJoint : public Joint {
public:
    static void Describe(Fields<HingeJoint>& fields);

    /// Degrees either way from the rest pose.
    float lowerLimit = -90;
    float upperLimit = 90;

private:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                            const btTransform& otherFrame) const override;
};

/// A joint that swings within a cone round its axis and twists a little about it, as a shoulder or a neck does.
class CharacterJoint : public Joint {
public:
    static void Describe(Fields<CharacterJoint>& fields);

    /// Degrees from the axis in any direction.
    float swingLimit = 40;
    /// Degrees either way about the axis.
    float twistLimit = 30;

private:
    std::unique_ptr<btTypedConstraint> Make(btRigidBody& own, btRigidBody& other, const btTransform& ownFrame,
                                            const btTransform& otherFrame) const override;
};

} // namespace topfloor
