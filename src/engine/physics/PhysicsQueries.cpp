#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Transform.h"

namespace topfloor {
namespace {

constexpr float longestRay = 1e5f;

/// Whether a query takes notice of a collider at all.
bool Admits(const ColliderLink& link, LayerMask mask, QueryTriggers triggers) {
    const Collider& collider = *link.collider;
    if (triggers == QueryTriggers::Ignore && collider.IsTrigger()) return false;
    return mask.Includes(collider.GetObject().Layer());
}

RaycastHit MakeHit(const ColliderLink& link, Vec3 point, Vec3 normal, float distance) {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.collider = link.collider;
    hit.rigidbody = link.body ? link.body->body : nullptr;
    hit.transform = hit.rigidbody.IsSet() ? &hit.rigidbody->GetTransform() : &link.collider->GetTransform();
    return hit;
}

/// Gathers what a ray meets, leaving out colliders that it starts in. With `nearestOnly`, it gives up on what lies
/// beyond the nearest hit so far.
class RayCollector final : public btCollisionWorld::RayResultCallback {
public:
    RayCollector(const PhysicsWorld& world, Vec3 origin, Vec3 direction, float length, LayerMask mask,
                 QueryTriggers triggers, bool nearestOnly)
        : world(world),
          origin(origin),
          direction(direction),
          length(length),
          mask(mask),
          triggers(triggers),
          nearestOnly(nearestOnly) {
        // Rays see only the front of a mesh, so that one starting behind a wall's face passes out through it.
        m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    }

    /// Colliders that the query would leave out are passed over before any shape is tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        // The still boxes have been met already, by the grid.
        return object && world.AnyCollider(*object, [&](const ColliderLink& link) {
            return !link.inGrid && Admits(link, mask, triggers);
        });
    }

    /// Where a still box of the grid meets the ray.
    void Take(const StaticBoxes::Entry& entry) {
        hits.push_back(MakeHit(*entry.link, origin + direction * entry.distance, entry.normal, entry.distance));
        if (nearestOnly) m_closestHitFraction = std::min(m_closestHitFraction, entry.distance / length);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const ColliderLink* link = world.ColliderAt(*result.m_collisionObject, child);
        if (!link || !Admits(*link, mask, triggers) || link->collider->ContainsPoint(origin)) {
            return m_closestHitFraction;
        }
        btVector3 normal = result.m_hitNormalLocal;
        if (!normalInWorldSpace) normal = result.m_collisionObject->getWorldTransform().getBasis() * normal;
        const float distance = result.m_hitFraction * length;
        hits.push_back(MakeHit(*link, origin + direction * distance, Normalized(FromBullet(normal)), distance));
        m_collisionObject = result.m_collisionObject;
        if (!nearestOnly) return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    const PhysicsWorld& world;
    Vec3 origin;
    Vec3 direction;
    float length;
    LayerMask mask;
    QueryTriggers triggers;
    bool nearestOnly;
};

/// Gathers the colliders that a probe's shape overlaps.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapCollector(const PhysicsWorld& world, const btCollisionObject& probe, LayerMask mask, QueryTriggers triggers)
        : world(world), probe(probe), mask(mask), triggers(triggers) {}

    /// Colliders that the query would leave out are passed over before any shape is tested.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object &&
               world.AnyCollider(*object, [&](const ColliderLink& link) { return Admits(link, mask, triggers); });
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        if (point.getDistance() > 0) return 0;
        const bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        ColliderLink* link = world.ColliderAt(other, probeFirst ? secondIndex : firstIndex);
        if (link && Admits(*link, mask, triggers)) found.push_back(link);
        return 0;
    }

    std::vector<ColliderLink*> found;

private:
    const PhysicsWorld& world;
    const btCollisionObject& probe;
    LayerMask mask;
    QueryTriggers triggers;
};

std::vector<RaycastHit> CastRay(PhysicsWorld& world, Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                QueryTriggers triggers, bool nearestOnly) {
    const Vec3 unit = Normalized(direction);
    const float length = std::min(maxDistance, longestRay);
    if (unit == Vec3{} || !(length > 0)) return {};
    world.Catch();
    RayCollector collector(world, origin, unit, length, mask, triggers, nearestOnly);
    world.stillBoxes.Refresh(world.colliders);
    world.stillBoxes.Cast(origin, unit, length, [&](const StaticBoxes::Entry& entry) {
        if (Admits(*entry.link, mask, triggers)) collector.Take(entry);
        return nearestOnly ? collector.m_closestHitFraction * length : length;
    });
    // Rays that only walls stop, such as the guards' sight, often have nothing else to meet.
    if (world.stillBoxes.OthersOn(mask)) {
        world.dynamics.rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
    }
    // Most rays meet one shape at most, and the sort would still take a buffer for them.
    if (collector.hits.size() > 1) std::ranges::stable_sort(collector.hits, {}, &RaycastHit::distance);
    return std::move(collector.hits);
}

} // namespace

bool PhysicsScene::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers triggers) {
    std::vector<RaycastHit> hits = CastRay(*world, origin, direction, maxDistance, mask, triggers, true);
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> PhysicsScene::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
    return CastRay(*world, origin, direction, maxDistance, mask, triggers, false);
}

std::vector<Ref<Collider>> PhysicsScene::OverlapSphere(Vec3 position, float radius, LayerMask mask,
                                                       QueryTriggers triggers) {
    if (!(radius >= 0)) return {};
    world->Catch();
    btSphereShape shape(std::max(radius, 1e-4f));
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(position)));
    OverlapCollector collector(*world, probe, mask, triggers);
    world->dynamics.contactTest(&probe, collector);

    std::ranges::sort(collector.found, {}, &ColliderLink::serial);
    const auto [end, last] = std::ranges::unique(collector.found);
    collector.found.erase(end, last);
    std::vector<Ref<Collider>> colliders;
    for (ColliderLink* link : collector.found) colliders.emplace_back(link->collider);
    return colliders;
}

} // namespace topfloor
