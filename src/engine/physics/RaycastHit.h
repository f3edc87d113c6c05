#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Collider;
class Rigidbody;
class Transform;

/// Where a ray or a cast met a collider.
struct RaycastHit {
    explicit operator bool() const { return collider.IsSet(); }

    Vec3 point;
    /// The surface's normal at the point, facing the ray.
    Vec3 normal;
    /// From the ray's origin to the point.
    float distance = 0;
    Ref<Collider> collider;
    /// The body that the collider moves with; empty for a static collider.
    Ref<Rigidbody> rigidbody;
    /// The body's transform, or else the collider's.
    Ref<Transform> transform;
};

/// Whether a query sees triggers.
enum class QueryTriggers { Collide, Ignore };

} // namespace topfloor
