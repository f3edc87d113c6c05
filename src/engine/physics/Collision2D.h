#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Collider2D;
class Rigidbody2D;
class SceneObject;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    /// Points away from the other collider, into this side.
    Vec2 normal;
    /// The impulse along the normal that pushed the two apart in the step.
    float normalImpulse = 0;
    /// This side, and the other.
    Ref<Collider2D> otherCollider;
    Ref<Collider2D> collider;
};

/// A 2D collision told to one side. `collider`, `rigidbody` and `transform` belong to the other side.
struct Collision2D {
    SceneObject& GetObject() const;
    int ContactCount() const { return static_cast<int>(contacts.size()); }
    /// Throws when there is no such contact.
    const ContactPoint2D& GetContact(int index) const { return contacts.at(index); }

    Ref<Collider2D> collider;
    Ref<Collider2D> otherCollider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Transform> transform;
    /// The other side's velocity less this side's.
    Vec2 relativeVelocity;
    std::vector<ContactPoint2D> contacts;
};

/// Where a 2D ray met a collider; false when it met none.
struct RaycastHit2D {
    explicit operator bool() const { return collider.IsSet(); }

    /// Where the ray's shape was at the hit; for a ray, the point.
    Vec2 centroid;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    /// The part of the ray's length before the hit.
    float fraction = 0;
    Ref<Collider2D> collider;
    Ref<Rigidbody2D> rigidbody;
    Ref<Transform> transform;
};

} // namespace topfloor
