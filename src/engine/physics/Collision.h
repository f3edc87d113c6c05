#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

/// One point where two colliders touch, as the side that receives the report sees it.
struct ContactPoint {
    Vec3 point;
    /// Points away from the other collider, into this side.
    Vec3 normal;
    /// Negative while the two overlap.
    float separation = 0;
    /// The impulse that pushed the two apart at this point, along the normal.
    float impulse = 0;
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// A collision between two colliders, told to one side. Everything it names belongs to the other side.
struct Collision {
    /// The other side's object.
    SceneObject& GetObject() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Throws when there is no such contact.
    const ContactPoint& GetContact(int index) const { return contacts.at(index); }

    Ref<Collider> collider;
    /// Empty when the other collider is static.
    Ref<Rigidbody> rigidbody;
    Ref<Transform> transform;
    /// The total impulse of this step that the other side gave this one; zero for a contact that pushed nothing.
    Vec3 impulse;
    /// The other side's velocity less this side's, at the first contact.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

} // namespace topfloor
