/*
 * Runs one physics step and carries its results back to the scene. Step applies requested targets,
 * lets the library simulate, then writes the new poses to the transforms. After that it gathers
 * touches from the library's contact points, adds what fast triggers passed through, and hands
 * both the old and new touches to ContactReports. The previous and current poses saved on the way
 * are what Interpolate later blends for drawing. While poses are written, writingPoses is set so
 * that they are not taken for moves by game code.
 */
#include "engine/physics/ContactReports.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

/// Collision points closer than this count as touching; trigger points must overlap.
constexpr float contactOffset = 0.01f;

/// Collects everything that a trigger's shape sweeps through on its way from its last pose to this one.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(const PhysicsWorld& world, const btCollisionObject& trigger) : world(world), trigger(trigger) {}

    // The sweep starts inside the trigger's own object, which would otherwise be met at once.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto& other = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return &other != &trigger && world.Pairs(trigger, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (ColliderLink* hit = world.ColliderAt(*result.m_hitCollisionObject, child)) hits.push_back(hit);
        // Going on to the end of the sweep finds everything on the way, not only the first.
        return m_closestHitFraction;
    }

    std::vector<ColliderLink*> hits;

private:
    const PhysicsWorld& world;
    const btCollisionObject& trigger;
};

// Gives the velocity of a point on the body as it was before the step, because the solver has
// changed the velocities by the time contacts are read. It is the linear velocity plus spin cross
// arm: with linear (1, 0, 0), spin (0, 0, 2) and arm (0, 1, 0), the result is (-1, 0, 0). A
// collider without a body counts as still.
Vec3 PointVelocity(const ColliderLink& link, const btVector3& point) {
    if (!link.body || !link.body->rigid) return {};
    const BodyLink& body = *link.body;
    const btVector3 arm = point - body.previous.getOrigin();
    return FromBullet(body.linearBefore + body.angularBefore.cross(arm));
}

} // namespace

void PhysicsWorld::Step(float seconds) {
    // Catching up first makes the poses saved below include whatever game code has moved.
    Catch();
    stillBoxes.Step(colliders);
    lastStep = seconds;
    for (BodyLink* link : bodies) {
        btRigidBody& rigid = *link->rigid;
        link->previous = rigid.getWorldTransform();
        link->linearBefore = rigid.getLinearVelocity();
        link->angularBefore = rigid.getAngularVelocity();
        if (!link->targetPosition && !link->targetRotation) continue;
        btTransform target = rigid.getWorldTransform();
        // The exchange empties the target as it is read, so each request holds for a single step.
        if (link->targetPosition) target.setOrigin(ToBullet(*std::exchange(link->targetPosition, std::nullopt)));
        if (link->targetRotation) target.setRotation(ToBullet(*std::exchange(link->targetRotation, std::nullopt)));
        // A kinematic body keeps its last pose as the start of the move, from which the library takes its velocity.
        rigid.setWorldTransform(target);
        // A sleeping body would not be simulated, so it is woken to go on from its new pose.
        if (!link->body->IsKinematic()) {
            rigid.setInterpolationWorldTransform(target);
            rigid.activate(true);
        }
        if (rigid.getBroadphaseHandle()) dynamics.updateSingleAabb(&rigid);
    }

    // With zero substeps allowed, the library takes one step of exactly this length instead of
    // splitting or saving up time.
    dynamics.stepSimulation(seconds, 0, seconds);

    for (BodyLink* link : bodies) {
        btRigidBody& rigid = *link->rigid;
        const float limit = link->body->MaxAngularVelocity();
        const btVector3 spin = rigid.getAngularVelocity();
        // Scales the spin down but keeps its axis: a limit of 7 and a spin of 14 give a factor of
        // 0.5. The division is safe from zero, since the spin is longer than the limit here.
        if (spin.length2() > limit * limit) rigid.setAngularVelocity(spin * (limit / spin.length()));
        link->current = rigid.getWorldTransform();
    }
    WriteBack();
    for (BodyLink* link : bodies) Follow(*link);

    std::map<PairKey, Touch> found = GatherTouches();
    // The sweep starts from lastPose, so it must run before the loop below overwrites that with
    // the new pose.
    SweepTriggers(found);
    for (ColliderLink* link : colliders) {
        if (link->object) link->lastPose = link->object->getWorldTransform();
    }
    ContactReports::Deliver(touching, std::move(found));
}

void PhysicsWorld::WriteBack() {
    std::vector<BodyLink*> order;
    for (BodyLink* link : bodies) {
        if (!link->body->IsKinematic()) order.push_back(link);
    }
    // Parents first, since a child's pose is written relative to its parent's.
    std::ranges::stable_sort(order, {}, &BodyLink::depth);
    writingPoses = true;
    for (BodyLink* link : order) {
        Transform& transform = link->body->GetTransform();
        transform.SetPose(FromBullet(link->current.getOrigin()), FromBullet(link->current.getRotation()));
    }
    // Reading the poses back lets the next move by game code be noticed.
    for (BodyLink* link : order) {
        for (ColliderLink* solid : link->solids) solid->collider->GetTransform().Matrix();
    }
    writingPoses = false;
}

void PhysicsWorld::Interpolate(float blend) {
    // A body that game code has put somewhere since the last step is drawn there.
    Catch();
    writingPoses = true;
    for (BodyLink* link : bodies) {
        if (link->body->Interpolation() != RigidbodyInterpolation::Interpolate || link->body->IsKinematic()) continue;
        const btVector3 position = link->previous.getOrigin().lerp(link->current.getOrigin(), blend);
        const btQuaternion rotation = link->previous.getRotation().slerp(link->current.getRotation(), blend);
        link->body->GetTransform().SetPose(FromBullet(position), FromBullet(rotation));
        link->body->GetTransform().Matrix();
    }
    writingPoses = false;
}

// Merges the contact points of each pair of colliders into one Touch, keyed by their serial
// numbers with the lower first. Bodies made of several colliders can so yield several touches from
// one manifold.
std::map<PairKey, Touch> PhysicsWorld::GatherTouches() {
    std::map<PairKey, Touch> found;
    const int count = dispatcher.getNumManifolds();
    for (int m = 0; m < count; ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            ColliderLink* first = ColliderAt(*manifold.getBody0(), point.m_index0);
            ColliderLink* second = ColliderAt(*manifold.getBody1(), point.m_index1);
            if (!first || !second || first == second) continue;
            const bool trigger = first->collider->IsTrigger() || second->collider->IsTrigger();
            // A gap of 0.008 counts as touching between solid colliders but not when either is a
            // trigger.
            if (point.getDistance() > (trigger ? 0 : contactOffset)) continue;

            // Told from the side with the lower serial number; the library's normal points from body 1 to body 0.
            const bool flipped = first->serial > second->serial;
            // If first has serial 9 and second has 4, a is second and the normal is negated, so it
            // points from b to a either way.
            ColliderLink& a = flipped ? *second : *first;
            ColliderLink& b = flipped ? *first : *second;
            const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (flipped ? -1.f : 1.f);
            const btVector3& onA = flipped ? point.m_positionWorldOnB : point.m_positionWorldOnA;

            Touch& touch = found[{a.serial, b.serial}];
            if (touch.points.empty()) {
                touch.a = a.collider;
                touch.b = b.collider;
                touch.trigger = trigger;
                // Taken at the pair's first point and kept for the rest.
                touch.relativeVelocity = PointVelocity(b, onA) - PointVelocity(a, onA);
            }
            const float impulse = point.getAppliedImpulse();
            touch.impulse += normal * impulse;
            touch.points.push_back({FromBullet(onA), normal, point.getDistance(), impulse, a.collider, b.collider});
        }
    }
    return found;
}

// Finds colliders that a trigger passed over between two steps, where no contact point would show
// it. It covers convex triggers that are mobile or have a body.
void PhysicsWorld::SweepTriggers(std::map<PairKey, Touch>& found) {
    for (ColliderLink* link : colliders) {
        if (!link->object || !link->collider->IsTrigger() || !link->shape->isConvex()) continue;
        if (!link->mobile && !link->body) continue;
        const btTransform& from = link->lastPose;
        const btTransform& to = link->object->getWorldTransform();
        btVector3 center;
        btScalar radius;
        // With a radius of 0.5, a move of 0.2 is skipped and one of 0.3 is swept.
        link->shape->getBoundingSphere(center, radius);
        // A short move cannot have skipped anything that the step itself did not see.
        if ((to.getOrigin() - from.getOrigin()).length() < radius * 0.5f) continue;

        SweepCollector sweep(*this, *link->object);
        dynamics.convexSweepTest(static_cast<const btConvexShape*>(link->shape.get()), from, to, sweep);
        for (ColliderLink* hit : sweep.hits) {
            if (hit == link) continue;
            const PairKey key = std::minmax(link->serial, hit->serial);
            // The key has the same order as in GatherTouches, so a pair found there keeps its
            // points. This also drops repeated hits, and pairs of triggers that each sweep through
            // the other.
            if (found.contains(key)) continue;
            Touch& touch = found[key];
            touch.a = link->serial < hit->serial ? link->collider : hit->collider;
            touch.b = link->serial < hit->serial ? hit->collider : link->collider;
            touch.trigger = true;
        }
    }
}

} // namespace topfloor
