/*
 * Pairs a hidden scene with its own physics world: the scene must be handed over first, then
 * projectiles are moved in and time is advanced by hand.
 */
#include "combat/enemy/ProjectilePredictionManager.h"

#include <stdexcept>

#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/Scene.h"

namespace topfloor {

void ProjectilePredictionManager::Describe(Fields<ProjectilePredictionManager>&) {}

void ProjectilePredictionManager::SetHiddenScene(const Ref<Scene>& scene) {
    hiddenScene = scene;
    // Both members change together, so checking hiddenScene is enough before physicsScene is used;
    // passing null clears both.
    physicsScene = scene ? &Physics::SeparateScene(*scene) : nullptr;
}

void ProjectilePredictionManager::AddProjectile(SceneObject& instance) {
    if (!hiddenScene) throw std::logic_error("there is no hidden scene to fly predictions in");
    hiddenScene->TakeRoot(instance);
}

void ProjectilePredictionManager::TickTrajectory(float step) {
    if (!hiddenScene) throw std::logic_error("there is no hidden scene to fly predictions in");
    physicsScene->Simulate(step);
}

} // namespace topfloor
