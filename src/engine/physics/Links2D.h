#pragma once

// Inside the physics folder only: what the 2D world keeps for each collider and body.

#include <cstdint>

#include "engine/physics/Collider2D.h"

class b2Body;
class b2Fixture;

namespace topfloor {

struct Collider2DLink {
    Collider2D* collider = nullptr;
    std::uint64_t serial = 0;
    b2Fixture* fixture = nullptr;
    /// The static body of a collider that has no body of its own.
    b2Body* own = nullptr;
    Body2DLink* body = nullptr;
    bool pending = true;
    bool moved = false;
};

struct Body2DLink {
    Rigidbody2D* body = nullptr;
    std::uint64_t serial = 0;
    b2Body* box = nullptr;
    /// As it was before the last step, which a collision's relative velocity is measured with.
    Vec2 velocityBefore;
    bool pending = true;
    bool moved = false;
};

} // namespace topfloor
