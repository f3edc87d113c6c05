#pragma once

#include "framework/SingletonMono.h"

namespace topfloor {

class PhysicsScene;
class Scene;

/// Holds a hidden scene with a physics world of its own, where copies of projectiles can be flown ahead of time to
/// trace their way without touching the level. The scene is whatever its owner hands it; the level never steps it.
class ProjectilePredictionManager : public SingletonMono<ProjectilePredictionManager> {
public:
    static void Describe(Fields<ProjectilePredictionManager>& fields);

    /// Takes the scene in which predictions fly; its physics world is then stepped only by `TickTrajectory`.
    void SetHiddenScene(const Ref<Scene>& scene);
    const Ref<Scene>& HiddenScene() const { return hiddenScene; }

    /// Moves `instance`, a root object, into the hidden scene.
    void AddProjectile(SceneObject& instance);
    /// Advances the hidden scene's physics by `step` seconds.
    void TickTrajectory(float step);

private:
    Ref<Scene> hiddenScene;
    PhysicsScene* physicsScene = nullptr;
};

} // namespace topfloor
