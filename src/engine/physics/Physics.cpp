/*
 * Holds the settings of the 3D physics and passes static queries on to the world that scenes
 * share. The layer matrix starts with every pair colliding, loses pairs through the settings or
 * IgnoreLayerCollision, and is read through LayersCollide. Pairs of single colliders are kept
 * apart from it, in the world that both belong to. The shared world is stepped here, while
 * separate worlds are only interpolated.
 */
#include "engine/physics/Physics.h"

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"
#include "engine/core/Time.h"
#include "engine/fields/Node.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace topfloor {

// The order matters: the settings clear bits that the fill has set, and gravity reaches the world
// only after the settings have had their say.
Physics::Physics() {
    collides.fill(~0u);
    ReadSettings();
    shared.world->dynamics.setGravity(ToBullet(gravity));
}

Physics::~Physics() = default;

void Physics::ReadSettings() {
    const Node* settings = Use<ContentFiles>().GameSetting("physics");
    if (!settings) return;
    if (const Node* pull = settings->Find("gravity")) gravity = ReadAs<Vec3>(*pull);
    // `ignore` maps a layer to the layers that its colliders pass through, both ways.
    if (const Node* ignore = settings->Find("ignore")) {
        for (const Node& entry : ignore->Entries()) {
            const int layer = Layers::Read(entry.WithText(entry.Key()));
            const LayerMask others = ReadAs<LayerMask>(entry);
            for (int other = 0; other < Layers::count; ++other) {
                if (!others.Includes(other)) continue;
                // LayersCollide looks at one bit only, so both halves of the matrix must agree. If
                // layer 3 ignores layer 5, row 3 loses bit 5 and row 5 loses bit 3.
                collides[layer] &= ~(1u << other);
                collides[other] &= ~(1u << layer);
            }
        }
    }
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers triggers) {
    return DefaultScene().Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    RaycastHit unused;
    return DefaultScene().Raycast(origin, direction, unused, maxDistance, mask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers triggers) {
    return DefaultScene().Raycast(ray.origin, ray.direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask,
                                            QueryTriggers triggers) {
    return DefaultScene().RaycastAll(origin, direction, maxDistance, mask, triggers);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vec3 position, float radius, LayerMask mask, QueryTriggers triggers) {
    return DefaultScene().OverlapSphere(position, radius, mask, triggers);
}

// Does nothing when either collider is not running, when they are in different worlds, or when
// both are the same one. The key puts the lower serial first, so serials 7 and 4 give (4, 7)
// whichever way round they are passed.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (!a.link || !b.link || a.link->world != b.link->world || &a == &b) return;
    PhysicsWorld& world = *a.link->world;
    const PairKey key = std::minmax(a.link->serial, b.link->serial);
    if (ignore == world.ignored.contains(key)) return;
    if (ignore) {
        world.ignored.insert(key);
    } else {
        world.ignored.erase(key);
    }
    PhysicsScene::Refilter(a);
}

// Colliders that are not running or do not share a world give false, since no pair can be recorded
// for them.
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    if (!a.link || !b.link || a.link->world != b.link->world) return false;
    return a.link->world->ignored.contains(std::minmax(a.link->serial, b.link->serial));
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Checked before anything else, because the numbers are used below as array indices and shift
    // counts.
    if (a < 0 || b < 0 || a >= Layers::count || b >= Layers::count) {
        throw std::out_of_range(fmt::format("there is no pair of layers {} and {}", a, b));
    }
    Physics& physics = Use<Physics>();
    if (ignore == !physics.LayersCollide(a, b)) return;
    for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
        physics.collides[from] = ignore ? physics.collides[from] & ~(1u << to) : physics.collides[from] | 1u << to;
    }
    physics.shared.RefilterAll();
    // Separate worlds follow the same matrix, so they are refiltered as well.
    for (auto& [scene, world] : physics.separate) world->RefilterAll();
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    return !Use<Physics>().LayersCollide(a, b);
}

PhysicsScene& Physics::SeparateScene(const Scene& scene) {
    Physics& physics = Use<Physics>();
    for (const auto& [owner, world] : physics.separate) {
        if (owner.Target() == &scene) return *world;
    }
    // Made on the first request and found again later. The scene's world lives on the heap, so the
    // returned reference survives growth of the vector. Gravity is copied once, here.
    PhysicsScene& made =
        *physics.separate.emplace_back(const_cast<Scene*>(&scene), std::make_unique<PhysicsScene>()).second;
    made.world->dynamics.setGravity(ToBullet(physics.gravity));
    return made;
}

// Steps in one phase and blends poses in another; other phases do nothing.
void Physics::Step(Phase phase) {
    if (phase == Phase::Physics) shared.Simulate(Time::fixedDelta);
    if (phase != Phase::Tweens) return;
    // Drawn between the last two steps, from the first moment after the frame's updates.
    const float blend = Time::FixedBlend();
    shared.Interpolate(blend);
    for (auto& [scene, world] : separate) world->Interpolate(blend);
}

} // namespace topfloor
