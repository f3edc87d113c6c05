#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class EnemyFSM;
class Renderer;

/// A marker over an enemy to kill: a circle that spins on the floor and an arrow that bobs above the head. When the
/// enemy dies the marker hides and shows the next one, so that markers lead from one enemy to the next.
class EnemyArrow : public Behaviour {
public:
    static void Describe(Fields<EnemyArrow>& fields);

private:
    void Start() override;
    void Update() override;

    Ref<EnemyFSM> deactivateOnDeath;
    Ref<EnemyArrow> activateOnDeath;
    Ref<Transform> enemyCircle;
    Ref<Transform> enemyArrow;
    Ref<Renderer> enemyArrowMesh;
    /// Degrees a second.
    float enemyCircleFreq = 90;
    /// Radians a second.
    float arrowFreq = 4;
    float arrowAmpl = 0.15f;
    Vec3 enemyArrowMeshPos0{};
};

} // namespace topfloor
