#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Shapes.h"
#include "engine/physics/PhysicsScene.h"

namespace topfloor {

class Scene;

/// The 3D physics of the game: its settings, and queries of the world that the game's scenes share. It steps that
/// world once for each fixed step, then reports contacts.
///
/// Layers collide as `physics` in content/game.yaml has it, and all of them by default.
class Physics : public Service {
public:
    Physics();
    ~Physics() override;

    // Queries of the shared world; see PhysicsScene. They see transforms as they are at the moment of asking.
    static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = infinity,
                        LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = infinity, LayerMask mask = LayerMask::All(),
                        QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = infinity,
                        LayerMask mask = LayerMask::All(), QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance = infinity,
                                              LayerMask mask = LayerMask::All(),
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<Ref<Collider>> OverlapSphere(Vec3 position, float radius, LayerMask mask = LayerMask::All(),
                                                    QueryTriggers triggers = QueryTriggers::Collide);

    /// Lets two running colliders pass through each other, or bump again. It lasts until either is switched off.
    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    /// The same for every collider of two layers.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);

    /// Whether colliders of the two layers meet, in 3D and in 2D.
    bool LayersCollide(int a, int b) const { return (collides[a] >> b & 1u) != 0; }

    static Vec3 Gravity() { return Use<Physics>().gravity; }

    /// The world that the game's scenes share.
    static PhysicsScene& DefaultScene() { return Use<Physics>().shared; }
    /// Gives a scene a world of its own, which only PhysicsScene::Simulate steps. Objects that are in the scene when
    /// their colliders wake go there.
    static PhysicsScene& SeparateScene(const Scene& scene);

    void Step(Phase phase) override;

private:
    friend class PhysicsScene;
    friend struct PhysicsWorld;

    void ReadSettings();

    Vec3 gravity{0, -9.81f, 0};
    /// A bit for each pair of layers that collide.
    std::array<std::uint32_t, Layers::count> collides{};
    PhysicsScene shared;
    /// In the order of their making, so that the order of stepping never depends on an address.
    std::vector<std::pair<Ref<Scene>, std::unique_ptr<PhysicsScene>>> separate;
    /// Numbers colliders and bodies in the order of their waking, which decides the order of reports.
    std::uint64_t nextSerial = 1;
};

} // namespace topfloor
