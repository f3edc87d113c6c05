#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Scalar.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Layers.h"

class b2Body;

namespace topfloor {

struct World2D;

/// The game's 2D physics, in the plane z = 0. It steps once for each fixed step, then reports contacts. Layers
/// collide as they do in 3D.
class Physics2D : public Service {
public:
    Physics2D();
    ~Physics2D() override;

    /// The nearest collider along the ray, skipping any that it starts inside; the direction need not have length 1.
    static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = infinity,
                                LayerMask mask = LayerMask::All());
    /// Every collider along the ray, nearest first.
    static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = infinity,
                                                LayerMask mask = LayerMask::All());
    static Vec2 Gravity() { return Use<Physics2D>().gravity; }

    void Step(Phase phase) override;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // What colliders and bodies tell the world; it catches up before it steps or answers.
    static void Add(Collider2D& collider);
    static void Remove(Collider2D& collider);
    static void Renew(Collider2D& collider);
    static void NoteMoved(Collider2D& collider);
    static void Add(Rigidbody2D& body);
    static void Remove(Rigidbody2D& body);
    static void Renew(Rigidbody2D& body);
    static void NoteMoved(Rigidbody2D& body);
    static b2Body* Synced(const Rigidbody2D& body);

    Vec2 gravity{0, -9.81f};
    std::unique_ptr<World2D> world;
};

} // namespace topfloor
