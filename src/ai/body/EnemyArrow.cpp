/*
 * Animates a marker for as long as its enemy's component is enabled, then hides itself and shows
 * the marker that follows, if one is set. The circle, the arrow and the arrow's mesh move
 * separately.
 */
#include "ai/body/EnemyArrow.h"

#include <cmath>

#include "ai/EnemyFSM.h"
#include "engine/render/Renderer.h"

namespace topfloor {

void EnemyArrow::Describe(Fields<EnemyArrow>& fields) {
    fields.Require("deactivateOnDeath", &EnemyArrow::deactivateOnDeath);
    fields.Add("activateOnDeath", &EnemyArrow::activateOnDeath);
    fields.Require("enemyCircle", &EnemyArrow::enemyCircle);
    fields.Require("enemyArrow", &EnemyArrow::enemyArrow);
    fields.Require("enemyArrowMesh", &EnemyArrow::enemyArrowMesh);
    fields.Add("enemyCircleFreq", &EnemyArrow::enemyCircleFreq);
    fields.Add("arrowFreq", &EnemyArrow::arrowFreq);
    fields.Add("arrowAmpl", &EnemyArrow::arrowAmpl);
}

void EnemyArrow::Start() {
    // The bob is added to this resting position each frame, so the offsets never add up to a
    // drift.
    enemyArrowMeshPos0 = enemyArrowMesh->GetTransform().LocalPosition();
}

void EnemyArrow::Update() {
    if (deactivateOnDeath->IsEnabled()) {
        enemyCircle->Rotate({0, enemyCircleFreq * Time::Delta(), 0});
        enemyArrow->SetPosition(deactivateOnDeath->Position());
        // With an amplitude of 0.15 the mesh stays within 0.15 above or below its rest; 4 radians
        // a second makes one bob last about 1.6 s.
        const float bob = std::cos(Time::SinceSceneLoad() * arrowFreq) * arrowAmpl;
        enemyArrowMesh->GetTransform().SetLocalPosition(enemyArrowMeshPos0 + Vec3(0, 1, 0) * bob);
        return;
    }
    GetObject().SetActive(false);
    if (activateOnDeath) activateOnDeath->GetObject().SetActive(true);
}

} // namespace topfloor
