/*
 * Mirrors the engine's colliders and rigidbodies into a Bullet dynamics world. Adding or changing
 * one lists its link, and Catch later works through the lists: colliders are placed and moved,
 * bodies rebuilt and teleported, pairs filtered anew and waiting joints connected. A solid
 * collider with a body becomes a child of that body's compound shape, while a trigger or a
 * collider without a body gets an object of its own. An object's user index says what its user
 * pointer holds, 1 for a BodyLink and 0 for a ColliderLink. Links own the Bullet objects and the
 * world keeps bare pointers to links, so a link must be removed before it is destroyed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Transform.h"

namespace topfloor {

bool writingPoses = false;

namespace {

/// Bodies and triggers are given no shape smaller than this, which the library cannot handle.
constexpr float smallestSize = 1e-3f;
/// A body with no collider keeps a speck of a shape, which the filter keeps out of every pair.
constexpr float speckRadius = 0.01f;
/// A change of scale smaller than this share is rounding, not a new size.
constexpr float sizeTolerance = 1e-4f;

/// Keeps pairs of objects apart that the layers, the ignore lists or the kind of object rule out.
class PairFilter final : public btOverlapFilterCallback {
public:
    explicit PairFilter(const PhysicsWorld& world) : world(world) {}

    // Replaces Bullet's own test of groups and masks. It is asked when two bounding boxes begin to
    // overlap, not at each step, so a later change of layer or mobility has no effect on a pair
    // until Refilter is called.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return world.Pairs(*static_cast<btCollisionObject*>(a->m_clientObject),
                           *static_cast<btCollisionObject*>(b->m_clientObject));
    }

private:
    const PhysicsWorld& world;
};

/// The part of an object that takes part in pairing.
struct Side {
    // Null for a body without solids, which Pairs then turns away.
    const ColliderLink* collider = nullptr;
    const BodyLink* body = nullptr;
};

// A body stands in the pairing by its first solid, the one with the lowest serial, whose layer and
// trigger flag then count for the whole object.
Side SideOf(const btCollisionObject& object) {
    if (object.getUserIndex() == 1) {
        const auto* body = static_cast<const BodyLink*>(object.getUserPointer());
        return {body->solids.empty() ? nullptr : body->solids.front(), body};
    }
    const auto* collider = static_cast<const ColliderLink*>(object.getUserPointer());
    return {collider, collider->body};
}

} // namespace

// Bullet's transforms carry no scale, so the columns are brought to length 1: a column (2, 0, 0)
// becomes (1, 0, 0). The matrix stores columns but btMatrix3x3 takes its numbers row by row, hence
// the order x.x, y.x, z.x.
btTransform ToBullet(const Mat4& pose) {
    btTransform transform;
    transform.setOrigin(ToBullet(Vec3(pose[3])));
    const Vec3 x = Normalized(Vec3(pose[0])), y = Normalized(Vec3(pose[1])), z = Normalized(Vec3(pose[2]));
    transform.setBasis(btMatrix3x3(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z));
    return transform;
}

PhysicsWorld::PhysicsWorld() : filter(std::make_unique<PairFilter>(*this)) {
    // The pair cache keeps a bare pointer, so the filter has to stay alive as long as pairs can be
    // made.
    dynamics.getPairCache()->setOverlapFilterCallback(filter.get());
    // Static colliders are updated when they move, which saves looking at all of them every step.
    dynamics.setForceUpdateAllAabbs(false);
}

// Joints go first, since a constraint refers to the rigid bodies it ties. Objects are taken out
// but not destroyed here, as they belong to their links. A broadphase handle exists just while an
// object is in the world, which makes it the test for that throughout.
PhysicsWorld::~PhysicsWorld() {
    for (JointLink* link : joints) Disconnect(*link);
    for (ColliderLink* link : colliders) {
        if (link->object && link->object->getBroadphaseHandle()) dynamics.removeCollisionObject(link->object.get());
    }
    for (BodyLink* link : bodies) {
        if (link->rigid && link->rigid->getBroadphaseHandle()) dynamics.removeRigidBody(link->rigid.get());
    }
}

bool PhysicsWorld::Pairs(const btCollisionObject& a, const btCollisionObject& b) const {
    const Side first = SideOf(a), second = SideOf(b);
    if (!first.collider || !second.collider) return false;
    // A trigger on a body has its own object and would otherwise meet the solids of that same
    // body.
    if (first.body && first.body == second.body) return false;
    for (const Side& side : {first, second}) {
        if (side.body && !side.body->body->DetectCollisions()) return false;
    }
    // Something has to be able to react: one side must be a dynamic body, or one must be a trigger
    // with at least one side that can move. A kinematic body against a wall is refused, while the
    // same body against a trigger is let through.
    const auto isDynamic = [](const Side& side) { return side.body && !side.body->body->IsKinematic(); };
    const auto moves = [](const Side& side) { return side.body || side.collider->mobile; };
    const bool trigger = first.collider->collider->IsTrigger() || second.collider->collider->IsTrigger();
    if (!isDynamic(first) && !isDynamic(second) && !(trigger && (moves(first) || moves(second)))) return false;

    const int layerA = first.collider->collider->GetObject().Layer();
    const int layerB = second.collider->collider->GetObject().Layer();
    if (!PhysicsSettings().LayersCollide(layerA, layerB)) return false;
    const auto members = [](const Side& side) {
        return side.body && !side.collider->collider->IsTrigger()
                   ? side.body->solids
                   : std::vector<ColliderLink*>{const_cast<ColliderLink*>(side.collider)};
    };
    if (ignored.empty()) return true;
    for (const ColliderLink* x : members(first)) {
        for (const ColliderLink* y : members(second)) {
            // The lower serial is put first, so it does not matter which side Bullet names first:
            // serials 9 and 4 are looked up as (4, 9).
            if (ignored.contains(std::minmax(x->serial, y->serial))) return false;
        }
    }
    return true;
}

// Finds the collider behind a hit. The child index Bullet reports matches the place in solids
// because Rebuild adds the children in that order. With a single solid the index is not needed,
// and with several an index out of range gives null.
ColliderLink* PhysicsWorld::ColliderAt(const btCollisionObject& object, int child) const {
    if (object.getUserIndex() != 1) return static_cast<ColliderLink*>(object.getUserPointer());
    const auto* body = static_cast<const BodyLink*>(object.getUserPointer());
    if (body->solids.empty()) return nullptr;
    if (body->solids.size() == 1) return body->solids.front();
    return child >= 0 && child < static_cast<int>(body->solids.size()) ? body->solids[child] : nullptr;
}

void PhysicsWorld::Refilter(btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    // Rigid bodies have their own calls for entering and leaving the world, so they are told apart
    // from plain collision objects.
    if (auto* rigid = btRigidBody::upcast(&object)) {
        dynamics.removeRigidBody(rigid);
        dynamics.addRigidBody(rigid);
        // A sleeping body would not react to its new pairs, such as a floor that it no longer
        // meets.
        rigid->activate(true);
    } else {
        dynamics.removeCollisionObject(&object);
        dynamics.addCollisionObject(&object);
    }
}

void PhysicsWorld::Add(ColliderLink& link) {
    link.world = this;
    // Nothing is created in Bullet yet. A new link starts out pending, so the next Catch places
    // it.
    InsertInOrder(colliders, &link);
    Dirty(link);
}

void PhysicsWorld::Remove(ColliderLink& link) {
    stillBoxes.Changed(link);
    if (link.object && link.object->getBroadphaseHandle()) dynamics.removeCollisionObject(link.object.get());
    if (link.body) {
        std::erase(link.body->solids, &link);
        std::erase(link.body->followers, &link);
        // The compound points at this collider's shape without owning it, so it must be built
        // again without the child before the world is next stepped or queried.
        if (link.inBody) link.body->rebuild = true, Dirty(*link.body);
    }
    std::erase(colliders, &link);
    std::erase(dirtyColliders, &link);
}

void PhysicsWorld::Add(BodyLink& link) {
    link.world = this;
    link.depth = 0;
    // Counts the ancestors in the scene: 0 for a body at the root, 2 for a grandchild of a root.
    for (Ref<Transform> parent = link.body->GetTransform().Parent(); parent.IsSet(); parent = parent->Parent()) {
        ++link.depth;
    }
    InsertInOrder(bodies, &link);
    Dirty(link);
}

void PhysicsWorld::Remove(BodyLink& link) {
    for (JointLink* joint : joints) {
        // A constraint must not outlast a body it refers to. The joint itself stays listed, and a
        // later Catch tries to connect it again.
        if (joint->own == &link || joint->other == &link) Disconnect(*joint), jointsWaiting = true;
    }
    if (link.rigid && link.rigid->getBroadphaseHandle()) dynamics.removeRigidBody(link.rigid.get());
    // Colliders that belonged to the body lose their pointer to it and go back to pending. Place
    // then decides anew whether they stand alone or join another body.
    for (auto* group : {&link.solids, &link.followers}) {
        for (ColliderLink* collider : *group) {
            collider->body = nullptr;
            collider->pending = true;
            Dirty(*collider);
        }
    }
    std::erase(bodies, &link);
    std::erase(dirtyBodies, &link);
}

void PhysicsWorld::BuildShape(ColliderLink& link) {
    const Collider& collider = *link.collider;
    // Kept so that Move can tell a real change of size from rounding.
    link.builtScale = collider.ShapeScale();
    link.triangles.reset();
    switch (collider.GetKind()) {
        case Collider::Kind::Box: {
            const Vec3 half = glm::max(static_cast<const BoxCollider&>(collider).HalfExtents(), Vec3(smallestSize));
            link.shape = std::make_unique<btBoxShape>(ToBullet(half));
            break;
        }
        case Collider::Kind::Sphere:
            link.shape = std::make_unique<btSphereShape>(
                std::max(static_cast<const SphereCollider&>(collider).ScaledRadius(), smallestSize));
            break;
        case Collider::Kind::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(collider);
            const float radius = std::max(capsule.ScaledRadius(), smallestSize);
            // Bullet's capsule length runs between the centres of the round ends and leaves the
            // caps out: a half length of 0.5 with radius 0.3 gives length 1 and a shape 1.6 tall.
            const float length = capsule.ScaledHalfLength() * 2;
            if (capsule.Direction() == 0) link.shape = std::make_unique<btCapsuleShapeX>(radius, length);
            if (capsule.Direction() == 1) link.shape = std::make_unique<btCapsuleShape>(radius, length);
            if (capsule.Direction() == 2) link.shape = std::make_unique<btCapsuleShapeZ>(radius, length);
            break;
        }
        case Collider::Kind::Mesh: {
            std::vector<Vec3> vertices;
            std::vector<int> indices;
            collider.AppendTriangles(vertices, indices);
            if (indices.empty()) {
                // The library refuses an empty mesh, and a shape that can touch nothing serves as well.
                link.shape = std::make_unique<btEmptyShape>();
                break;
            }
            link.triangles = std::make_unique<btTriangleMesh>();
            // The collision object or the compound applies the collider's pose itself, so the
            // vertices are stored relative to it; otherwise the pose would count twice.
            const Mat4 toShape = glm::inverse(collider.ShapeMatrix());
            // One or two indices left over at the end are ignored: 7 indices give two triangles.
            for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
                const auto at = [&](std::size_t k) { return ToBullet(Vec3(toShape * Vec4(vertices[indices[k]], 1))); };
                link.triangles->addTriangle(at(i), at(i + 1), at(i + 2));
            }
            // The shape reads its triangles from link.triangles and does not own them, so the two
            // must live equally long. The flag asks for a compressed bounding tree.
            link.shape = std::make_unique<btBvhTriangleMeshShape>(link.triangles.get(), true);
            break;
        }
    }
}

void PhysicsWorld::Place(ColliderLink& link) {
    stillBoxes.Changed(link);
    link.pending = false;
    Collider& collider = *link.collider;
    // The object leaves the world before its shape is replaced, because Bullet must not work with
    // a shape that has been freed.
    if (link.object && link.object->getBroadphaseHandle()) dynamics.removeCollisionObject(link.object.get());
    const Ref<Rigidbody> body = collider.AttachedRigidbody();
    // A body counts only once its link is in this same world. Until then the collider is treated
    // as having none.
    link.body = body.IsSet() && body->link && body->link->world == this ? body->link.get() : nullptr;
    BuildShape(link);

    // A trigger stays out of the compound, since contact response is switched off for a whole
    // object and not for one child.
    link.inBody = link.body && !collider.IsTrigger();
    if (link.inBody) {
        link.object.reset();
        InsertInOrder(link.body->solids, &link);
        link.body->rebuild = true;
        // Catch takes its list of bodies after placing colliders, so this rebuild happens in the
        // same pass.
        Dirty(*link.body);
        return;
    }
    if (link.body) InsertInOrder(link.body->followers, &link);
    link.object = std::make_unique<btCollisionObject>();
    link.object->setCollisionShape(link.shape.get());
    link.object->setUserPointer(&link);
    link.object->setUserIndex(0);
    link.object->setFriction(0.6f);
    if (collider.IsTrigger()) {
        // Contacts are still found and can be reported, but they push nothing.
        link.object->setCollisionFlags(link.object->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    // Starting from the present pose keeps the first sweep from running all the way from the
    // origin.
    link.lastPose = ToBullet(collider.ShapeMatrix());
    link.object->setWorldTransform(link.lastPose);
    dynamics.addCollisionObject(link.object.get());
    stillBoxes.Changed(link);
}

void PhysicsWorld::Move(ColliderLink& link) {
    stillBoxes.Touch(link);
    link.moved = false;
    const Collider& collider = *link.collider;
    // The scale read back from a turning object wobbles in its last bits, so only a real change of size counts.
    const Vec3 scale = collider.ShapeScale();
    // The tolerance grows with the size but has a floor: a largest part of 5 allows 0.0005, one of
    // 0.2 allows 0.0001.
    const float wobble = sizeTolerance * std::max(LargestPart(link.builtScale), 1.f);
    if (LargestPart(scale - link.builtScale) > wobble) {
        // A new size needs a new shape; Place makes one and puts it where it belongs.
        Place(link);
        return;
    }
    const btTransform pose = ToBullet(collider.ShapeMatrix());
    if (link.inBody) {
        // A body waiting for Rebuild will read the new pose then, and its child indices may be out
        // of date until it has.
        if (link.body->rebuild || !link.body->compound) return;
        const btTransform bodyPose = ToBullet(link.body->body->GetTransform().Matrix());
        // The child's pose is relative to the body: with no rotation, a body at x = 3 and a
        // collider at x = 5 give a child at x = 2.
        link.body->compound->updateChildTransform(link.child, bodyPose.inverse() * pose);
        if (link.body->rigid->getBroadphaseHandle()) dynamics.updateSingleAabb(link.body->rigid.get());
        return;
    }
    link.object->setWorldTransform(pose);
    link.movedAt = stillBoxes.Steps();
    // The first move of a collider without a body makes it mobile, which changes the answer Pairs
    // gives for triggers. Its pairs are therefore filtered anew this once; later moves skip that.
    if (!link.body && !std::exchange(link.mobile, true)) Refilter(*link.object);
    // Bullet does not refresh the boxes of inactive objects by itself here, so the broadphase
    // would keep looking for this one at its old place.
    if (link.object->getBroadphaseHandle()) dynamics.updateSingleAabb(link.object.get());
}

// Builds the compound afresh from all the solids but keeps an existing rigid body, so that its
// velocity and the joints tied to it survive.
void PhysicsWorld::Rebuild(BodyLink& link) {
    link.rebuild = false;
    const Rigidbody& body = *link.body;
    const btTransform bodyPose = ToBullet(body.GetTransform().Matrix());
    const btTransform toBody = bodyPose.inverse();
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(link.solids.size()));
    for (std::size_t i = 0; i < link.solids.size(); ++i) {
        ColliderLink& solid = *link.solids[i];
        // Move uses this index to find the child again.
        solid.child = static_cast<int>(i);
        compound->addChildShape(toBody * ToBullet(solid.collider->ShapeMatrix()), solid.shape.get());
    }
    if (link.solids.empty()) {
        link.speck = std::make_unique<btSphereShape>(speckRadius);
        compound->addChildShape(btTransform::getIdentity(), link.speck.get());
    }

    if (!link.rigid) {
        // The mass of 1 is a start value that Configure replaces. There is no motion state, so
        // poses are passed by hand.
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, compound.get());
        info.m_startWorldTransform = bodyPose;
        info.m_friction = 0.6f;
        link.rigid = std::make_unique<btRigidBody>(info);
        link.rigid->setUserPointer(&link);
        link.rigid->setUserIndex(1);
        link.previous = link.current = bodyPose;
    } else if (link.rigid->getBroadphaseHandle()) {
        dynamics.removeRigidBody(link.rigid.get());
    }
    // The body takes the new shape before the next line frees the old compound.
    link.rigid->setCollisionShape(compound.get());
    link.compound = std::move(compound);
    // This has to come before the body enters the world: Bullet sorts it by its static flag on
    // entry, and would give it the world's gravity if the flag against that were not yet set.
    Configure(link);
    dynamics.addRigidBody(link.rigid.get());
    Configure(link);
}

namespace {

/// The library's damping is the part of the speed lost in a second; ours slows by 1 / (1 + step × drag) each step.
float DampingOf(float drag) {
    const float step = Time::fixedDelta;
    // Bullet multiplies the speed by (1 - damping) to the power of the step. With a step of 0.02
    // and a drag of 1, a step keeps 1 / 1.02 of the speed, fifty steps keep about 0.37, and the
    // damping is about 0.63. Negative drag counts as none.
    return Clamp01(1 - std::pow(1 / (1 + step * std::max(drag, 0.f)), 1 / step));
}

// Bullet multiplies changes of velocity along an axis by this factor, so 0 holds the axis still.
float Free(RigidbodyConstraints set, RigidbodyConstraints axis) {
    return Has(set, axis) ? 0.f : 1.f;
}

} // namespace

// Copies the Rigidbody's settings to Bullet. Both link.rigid and link.compound must exist, since
// inertia and sweep sizes are taken from the shape.
void PhysicsWorld::Configure(BodyLink& link) {
    const Rigidbody& body = *link.body;
    btRigidBody& rigid = *link.rigid;
    const bool kinematic = body.IsKinematic();
    // Bullet takes a mass of 0 to mean a body that cannot be pushed, so a dynamic one is kept
    // above it.
    const float mass = kinematic ? 0 : std::max(body.Mass(), 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) link.compound->calculateLocalInertia(mass, inertia);
    rigid.setMassProps(mass, inertia);
    // The flags are read after setMassProps, which sets or clears the static flag according to the
    // mass.
    int flags = rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid.setCollisionFlags(flags);
    if (kinematic) {
        rigid.setActivationState(DISABLE_DEACTIVATION);
        rigid.setLinearVelocity({0, 0, 0});
        rigid.setAngularVelocity({0, 0, 0});
    } else if (rigid.getActivationState() == DISABLE_DEACTIVATION) {
        // The plain setter leaves DISABLE_DEACTIVATION in place, so without force a body that was
        // once kinematic could never sleep again.
        rigid.forceActivationState(ACTIVE_TAG);
    }
    rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // Bullet turns this acceleration into a force using the mass, so the mass must be set by now.
    rigid.setGravity(body.UseGravity() && !kinematic ? ToBullet(Physics::Gravity()) : btVector3(0, 0, 0));
    rigid.setDamping(DampingOf(body.Drag()), DampingOf(body.AngularDrag()));
    const RigidbodyConstraints fixed = body.Constraints();
    using C = RigidbodyConstraints;
    rigid.setLinearFactor(
        {Free(fixed, C::FreezePositionX), Free(fixed, C::FreezePositionY), Free(fixed, C::FreezePositionZ)});
    rigid.setAngularFactor(
        {Free(fixed, C::FreezeRotationX), Free(fixed, C::FreezeRotationY), Free(fixed, C::FreezeRotationZ)});
    // Small fast bodies are swept, so that they do not pass through thin walls.
    btVector3 min, max;
    link.compound->getAabb(btTransform::getIdentity(), min, max);
    const btVector3 extent = max - min;
    const float smallest = std::max(static_cast<float>(extent[extent.minAxis()]), smallestSize);
    // A shape 0.2 thick at its thinnest is swept once it moves more than 0.1 in a step, with a
    // ball of radius 0.08.
    rigid.setCcdMotionThreshold(smallest * 0.5f);
    rigid.setCcdSweptSphereRadius(smallest * 0.4f);
    rigid.updateInertiaTensor();
}

void PhysicsWorld::Teleport(BodyLink& link, const btTransform& pose) {
    link.rigid->setWorldTransform(pose);
    link.rigid->setInterpolationWorldTransform(pose);
    // With both poses equal, a blend between them gives the new place at once and does not glide
    // across the jump.
    link.previous = link.current = pose;
    if (link.rigid->getBroadphaseHandle()) dynamics.updateSingleAabb(link.rigid.get());
    if (!link.body->IsKinematic()) link.rigid->activate(true);
    Follow(link);
}

// Triggers on a body are not in its compound, so Bullet does not carry them along and their poses
// are set from their transforms.
void PhysicsWorld::Follow(BodyLink& link) {
    for (ColliderLink* follower : link.followers) {
        follower->object->setWorldTransform(ToBullet(follower->collider->ShapeMatrix()));
        if (follower->object->getBroadphaseHandle()) dynamics.updateSingleAabb(follower->object.get());
    }
}

void PhysicsWorld::Dirty(ColliderLink& link) {
    changed = true;
    // The queued flag keeps a link from being listed twice before the next Catch.
    if (!std::exchange(link.queued, true)) dirtyColliders.push_back(&link);
}

void PhysicsWorld::Dirty(BodyLink& link) {
    changed = true;
    if (!std::exchange(link.queued, true)) dirtyBodies.push_back(&link);
}

// Brings Bullet up to date with what changed. The order matters: Place marks bodies for
// rebuilding, Move needs what Place made, Teleport needs the rigid body that Rebuild creates, and
// joints need both of their bodies.
void PhysicsWorld::Catch() {
    if (!std::exchange(changed, false)) return;
    // Only what has changed is looked at, in the order of waking.
    std::vector<ColliderLink*> touched = std::exchange(dirtyColliders, {});
    std::ranges::sort(touched, {}, &ColliderLink::serial);
    // Cleared before the work starts, so that a link changed during it can be queued again.
    for (ColliderLink* link : touched) link->queued = false;
    for (ColliderLink* link : touched) {
        if (link->pending) Place(*link);
    }
    for (ColliderLink* link : touched) {
        if (link->moved) Move(*link);
    }
    std::vector<BodyLink*> bodiesTouched = std::exchange(dirtyBodies, {});
    std::ranges::sort(bodiesTouched, {}, &BodyLink::serial);
    for (BodyLink* link : bodiesTouched) link->queued = false;
    for (BodyLink* link : bodiesTouched) {
        if (link->rebuild || !link->rigid) Rebuild(*link);
    }
    for (BodyLink* link : bodiesTouched) {
        if (std::exchange(link->moved, false)) Teleport(*link, ToBullet(link->body->GetTransform().Matrix()));
    }
    for (ColliderLink* link : touched) {
        if (!std::exchange(link->refilter, false)) continue;
        stillBoxes.Relayered();
        if (link->object) Refilter(*link->object);
        // A solid in a body has no object of its own, so the whole body is filtered anew.
        if (link->inBody && link->body->rigid) Refilter(*link->body->rigid);
    }
    if (std::exchange(jointsWaiting, false)) {
        for (JointLink* link : joints) {
            if (!link->constraint) Connect(*link);
            // A joint that still has no constraint keeps the flag up, so a later Catch that finds
            // changes tries again.
            jointsWaiting |= !link->constraint;
        }
    }
}

} // namespace topfloor
