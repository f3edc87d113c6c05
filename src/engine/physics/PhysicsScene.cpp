/*
 * Ties colliders and bodies to the physics world of their scene and passes on what changes in
 * them. Adding one makes a link, owned by the collider or body, through which later calls find the
 * world again. Changes are noted as flags on that link and marked with Dirty, and they take effect
 * when the world next catches up. Code that needs the library's present state therefore calls
 * Catch first.
 */
#include "engine/physics/PhysicsScene.h"

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

namespace topfloor {
namespace {

PhysicsWorld& WorldOf(const ColliderLink& link) {
    return *link.world;
}

} // namespace

Physics& PhysicsSettings() {
    return Use<Physics>();
}

PhysicsScene::PhysicsScene() : world(std::make_unique<PhysicsWorld>()) {}
PhysicsScene::~PhysicsScene() = default;

void PhysicsScene::Simulate(float seconds) {
    if (seconds <= 0) return;
    world->Step(seconds);
}

// Looks for the object's scene among those with a world of their own and falls back to the shared
// one.
PhysicsScene& PhysicsScene::Of(const SceneObject& object) {
    Physics& physics = Use<Physics>();
    const Ref<Scene> scene = object.GetScene();
    for (const auto& [owner, separate] : physics.separate) {
        if (owner.Target() == scene.Target()) return *separate;
    }
    return physics.shared;
}

void PhysicsScene::Add(Collider& collider) {
    if (collider.link) return;
    collider.WatchMoves();
    PhysicsWorld& world = *Of(collider.GetObject()).world;
    collider.link = std::make_unique<ColliderLink>();
    collider.link->collider = &collider;
    // The counter is shared by bodies and colliders of every world. Touch pairs and overlap
    // results are ordered by this number, so it must not change while the link lives.
    collider.link->serial = PhysicsSettings().nextSerial++;
    world.Add(*collider.link);
}

void PhysicsScene::Remove(Collider& collider) {
    if (!collider.link) return;
    // The world must let go of the link before reset destroys it.
    WorldOf(*collider.link).Remove(*collider.link);
    collider.link.reset();
}

void PhysicsScene::NoteMoved(Collider& collider) {
    // While the world writes poses itself, the moves it causes must not come back as moves by game
    // code.
    if (writingPoses || !collider.link) return;
    collider.link->moved = true;
    WorldOf(*collider.link).Dirty(*collider.link);
}

// Takes the collider off its body and leaves it pending, to be placed afresh. The link must exist,
// as it is not tested here.
void PhysicsScene::Reattach(Collider& collider) {
    ColliderLink& link = *collider.link;
    PhysicsWorld& world = WorldOf(link);
    if (link.body) {
        std::erase(link.body->solids, &link);
        std::erase(link.body->followers, &link);
        // The body has to be marked before link.body is cleared, since the link is the way to
        // reach it.
        if (link.inBody) link.body->rebuild = true, world.Dirty(*link.body);
        link.body = nullptr;
    }
    link.pending = true;
    world.Dirty(link);
}

void PhysicsScene::Refilter(Collider& collider) {
    collider.link->refilter = true;
    WorldOf(*collider.link).Dirty(*collider.link);
}

void PhysicsScene::Reshape(Collider& collider) {
    // Placing a collider anew makes its shape from its present sizes.
    Reattach(collider);
}

void PhysicsScene::Add(Rigidbody& body) {
    if (body.link) return;
    body.WatchMoves();
    PhysicsWorld& world = *Of(body.GetObject()).world;
    body.link = std::make_unique<BodyLink>();
    body.link->body = &body;
    body.link->serial = PhysicsSettings().nextSerial++;
    world.Add(*body.link);
    // Colliders below that woke first, as static ones, now move with this body.
    for (const Ref<Collider>& collider : body.GetComponentsInChildren<Collider>(Search::All)) {
        // Reattach dereferences the link, so that test comes first. A collider below may belong to
        // another body, and it is then left alone.
        if (collider->link && collider->AttachedRigidbody().Target() == &body) Reattach(*collider);
    }
}

void PhysicsScene::Remove(Rigidbody& body) {
    if (!body.link) return;
    PhysicsWorld& world = *body.link->world;
    world.Remove(*body.link);
    body.link.reset();
}

void PhysicsScene::NoteMoved(Rigidbody& body) {
    if (writingPoses || !body.link) return;
    body.link->moved = true;
    body.link->world->Dirty(*body.link);
}

// Enters the body in its world again with the same link and serial number. The old entry is erased
// first, or the body would be listed twice.
void PhysicsScene::Reattach(Rigidbody& body) {
    if (!body.link) return;
    PhysicsWorld& world = *body.link->world;
    std::erase(world.bodies, body.link.get());
    world.Add(*body.link);
    body.link->moved = true;
}

void PhysicsScene::Rebuild(Rigidbody& body) {
    if (!body.link) return;
    body.link->rebuild = true;
    body.link->world->Dirty(*body.link);
}

btRigidBody* PhysicsScene::Synced(const Rigidbody& body) {
    if (!body.link) return nullptr;
    body.link->world->Catch();
    return body.link->rigid.get();
}

void PhysicsScene::Catch() {
    world->Catch();
}

void PhysicsScene::Interpolate(float blend) {
    world->Interpolate(blend);
}

void PhysicsScene::RefilterAll() {
    // Catching up first lets the loops see the objects as they now stand; links that have no
    // library object are passed over.
    world->Catch();
    for (ColliderLink* link : world->colliders) {
        if (link->object) world->Refilter(*link->object);
    }
    for (BodyLink* link : world->bodies) {
        if (link->rigid) world->Refilter(*link->rigid);
    }
}

} // namespace topfloor
