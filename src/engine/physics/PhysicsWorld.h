#pragma once

// Inside the physics folder only: what the world keeps in the physics library for each collider and body.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticBoxes.h"

namespace topfloor {

struct PhysicsWorld;
class Physics;

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
btTransform ToBullet(const Mat4& pose);

struct ColliderLink {
    Collider* collider = nullptr;
    PhysicsWorld* world = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> triangles;
    /// Its own object, unless it is part of a body's shape.
    std::unique_ptr<btCollisionObject> object;
    /// The body that it moves with, if any; `inBody` tells whether it is part of the body's shape.
    BodyLink* body = nullptr;
    bool inBody = false;
    int child = -1;
    /// Where it was at the last step, which a fast trigger sweeps from.
    btTransform lastPose = btTransform::getIdentity();
    /// Waiting to be put in the world, or into a body.
    bool pending = true;
    bool moved = false;
    /// Its pairs are to be filtered anew, as its layer or an ignored pair has changed.
    bool refilter = false;
    /// In the world's list of what Catch must look at.
    bool queued = false;
    /// It has been moved by its transform since it woke, so it meets static colliders.
    bool mobile = false;
    /// Held in the world's grid of still boxes, which rays test by themselves.
    bool inGrid = false;
    /// The world's step at which it last moved.
    std::uint64_t movedAt = 0;
    Vec3 builtScale{1};
};

struct BodyLink {
    Rigidbody* body = nullptr;
    PhysicsWorld* world = nullptr;
    std::uint64_t serial = 0;
    int depth = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btSphereShape> speck;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderLink*> solids;
    /// Triggers that follow the body on objects of their own.
    std::vector<ColliderLink*> followers;
    btTransform previous = btTransform::getIdentity();
    /// As it was before the last step, which a collision's relative velocity is measured with.
    btVector3 linearBefore{0, 0, 0};
    btVector3 angularBefore{0, 0, 0};
    btTransform current = btTransform::getIdentity();
    std::optional<Vec3> targetPosition;
    std::optional<Quat> targetRotation;
    bool rebuild = true;
    bool moved = false;
    bool queued = false;
};

struct JointLink {
    Joint* joint = nullptr;
    PhysicsWorld* world = nullptr;
    std::uint64_t serial = 0;
    std::unique_ptr<btTypedConstraint> constraint;
    BodyLink* own = nullptr;
    BodyLink* other = nullptr;
};

/// Two colliders that touched in a step, told from the side with the lower serial number.
struct Touch {
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> points;
    Vec3 impulse;
    Vec3 relativeVelocity;
};

using PairKey = std::pair<std::uint64_t, std::uint64_t>;

struct PhysicsWorld {
    PhysicsWorld();
    ~PhysicsWorld();

    void Add(ColliderLink& link);
    void Remove(ColliderLink& link);
    void Add(BodyLink& link);
    void Remove(BodyLink& link);
    void Add(JointLink& link);
    void Remove(JointLink& link);

    /// Puts a collider or body on the list of what the next Catch looks at.
    void Dirty(ColliderLink& link);
    void Dirty(BodyLink& link);
    void Catch();
    void Step(float seconds);
    void Interpolate(float blend);

    bool Pairs(const btCollisionObject& a, const btCollisionObject& b) const;
    ColliderLink* ColliderAt(const btCollisionObject& object, int child) const;
    /// Whether any collider that the object stands for passes the test, so that a query can pass over the rest
    /// before it works out where they meet.
    template <typename Test>
    bool AnyCollider(const btCollisionObject& object, const Test& test) const {
        if (object.getUserIndex() != 1) {
            const auto* link = static_cast<const ColliderLink*>(object.getUserPointer());
            return link && test(*link);
        }
        const auto* body = static_cast<const BodyLink*>(object.getUserPointer());
        return std::ranges::any_of(body->solids, [&](const ColliderLink* link) { return link && test(*link); });
    }
    /// Takes an object out of the world and back, so that its pairs are filtered anew.
    void Refilter(btCollisionObject& object);

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::unique_ptr<btOverlapFilterCallback> filter;
    StaticBoxes stillBoxes;

    // In the order of their waking, which all later work follows.
    std::vector<ColliderLink*> colliders;
    std::vector<BodyLink*> bodies;
    std::vector<JointLink*> joints;
    std::set<PairKey> ignored;
    std::map<PairKey, Touch> touching;
    /// Something waits for Catch.
    bool changed = false;
    std::vector<ColliderLink*> dirtyColliders;
    std::vector<BodyLink*> dirtyBodies;
    /// Some joint waits for its bodies.
    bool jointsWaiting = false;
    float lastStep = 0.02f;

private:
    void Place(ColliderLink& link);
    void Move(ColliderLink& link);
    void BuildShape(ColliderLink& link);
    void Rebuild(BodyLink& link);
    void Configure(BodyLink& link);
    void Teleport(BodyLink& link, const btTransform& pose);
    void Connect(JointLink& link);
    void Disconnect(JointLink& link);
    void Follow(BodyLink& link);
    void WriteBack();
    void SweepTriggers(std::map<PairKey, Touch>& found);
    std::map<PairKey, Touch> GatherTouches();
};

/// True while the world writes poses to transforms, which must not count as moves.
extern bool writingPoses;

Physics& PhysicsSettings();

/// The world keeps colliders and bodies in order of their serial numbers.
template <class Link>
void InsertInOrder(std::vector<Link*>& links, Link* link) {
    links.insert(std::ranges::upper_bound(links, link->serial, {}, &Link::serial), link);
}

} // namespace topfloor
