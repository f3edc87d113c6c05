#pragma once

#include <memory>
#include <vector>

#include "engine/math/Scalar.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

class btRigidBody;

namespace topfloor {

class Collider;
class Joint;
class Rigidbody;
class SceneObject;
struct PhysicsWorld;

/// A world of bodies and colliders that step together. The game's scenes share one, which the engine steps once for
/// each fixed step; a scene given a world of its own is stepped only by Simulate.
class PhysicsScene {
public:
    PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;
    ~PhysicsScene();

    /// Advances the world by that many seconds in one step, then reports the contacts.
    void Simulate(float seconds);

    /// The nearest collider along the ray, skipping any that the ray starts inside. The direction need not have
    /// length 1.
    bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = infinity,
                 LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide);
    /// Every collider along the ray, nearest first.
    std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                       LayerMask mask = LayerMask::All(),
                                       QueryTriggers triggers = QueryTriggers::Collide);
    /// The colliders that touch or lie inside the ball, in the order in which they were made.
    std::vector<Ref<Collider>> OverlapSphere(Vec3 position, float radius, LayerMask mask = LayerMask::All(),
                                             QueryTriggers triggers = QueryTriggers::Collide);

    /// The scene that the object's colliders and bodies belong to.
    static PhysicsScene& Of(const SceneObject& object);

private:
    friend class Collider;
    friend class Joint;
    friend class Physics;
    friend class Rigidbody;

    // What colliders and bodies tell their world. Each only takes note; the world catches up before it steps or
    // answers a query.
    static void Add(Collider& collider);
    static void Remove(Collider& collider);
    static void NoteMoved(Collider& collider);
    static void Reattach(Collider& collider);
    static void Refilter(Collider& collider);
    static void Reshape(Collider& collider);
    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    static void NoteMoved(Rigidbody& body);
    static void Reattach(Rigidbody& body);
    static void Rebuild(Rigidbody& body);
    static void Add(Joint& joint);
    static void Remove(Joint& joint);
    /// The body in the library, brought up to date, when it is in a world.
    static btRigidBody* Synced(const Rigidbody& body);

    /// Brings the world up to date with what has changed since it last looked.
    void Catch();
    /// Writes where bodies are drawn, between the last two steps.
    void Interpolate(float blend);
    void RefilterAll();

    std::unique_ptr<PhysicsWorld> world;
};

} // namespace topfloor
