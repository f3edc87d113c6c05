/*
 * Carries a grenade from launch to burst. Launch creates the path, Update moves along it until it
 * is finished, and Land swaps flight for a fuse, a countdown and a growing danger circle. Explode
 * ends every course, whether the fuse, a touch in flight or an outside caller asks for it, and
 * destroys the object. The path, the landed and launched flags and the shared timer tell these
 * steps which phase the grenade is in.
 */
#include "combat/enemy/GrenadeBoss.h"

#include <cmath>
#include <numbers>

#include "combat/Units.h"
#include "combat/player/Character.h"
#include "combat/props/Breakable.h"
#include "economy/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "flow/levels/GameConnector.h"
#include "ui/hud/UITimer.h"

namespace topfloor {

void GrenadeBoss::Describe(Fields<GrenadeBoss>& fields) {
    fields.Inherit<Projectile>();
    fields.Add("explosionVfx", &GrenadeBoss::explosionVfx);
    fields.Add("fxUpOffset", &GrenadeBoss::fxUpOffset);
    fields.Add("explosionMask", &GrenadeBoss::explosionMask);
    fields.Add("explosionRadius", &GrenadeBoss::explosionRadius);
    fields.Add("pathHeightMod", &GrenadeBoss::pathHeightMod);
    fields.Add("timeToExplode", &GrenadeBoss::timeToExplode);
    fields.Require("circleMaterial", &GrenadeBoss::circleMaterial);
    fields.Add("uiTimerOffset", &GrenadeBoss::uiTimerOffset);
    fields.Add("timerColor", &GrenadeBoss::timerColor);
    fields.Add("flyRotation", &GrenadeBoss::flyRotation);
}

float GrenadeBoss::GetFlyTime(const ProjectileInfo&) const {
    return 0;
}

// The first corner lies on +Z and the rest follow towards +X; with n = 4 the second is exactly on
// +X. The fan yields n - 2 triangles, so 24 corners give 22, and fewer than three corners give
// none.
Ref<Mesh> GrenadeBoss::PolyMesh(float radius, int n) {
    const Ref<Mesh> mesh = CreateAsset<Mesh>();
    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    for (int k = 0; k < n; ++k) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(n);
        vertices.emplace_back(std::sin(angle) * radius, 0, std::cos(angle) * radius);
        normals.emplace_back(0, 0, -1);
    }
    std::vector<int> triangles;
    for (int k = 0; k + 2 < n; ++k) triangles.insert(triangles.end(), {0, k + 1, k + 2});
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    return mesh;
}

void GrenadeBoss::Start() {
    circleGO = Ref<SceneObject>(&GetObject().AddChild("Circle"));
    // The mesh is built at the blast radius itself, so a scale of 1 shows the true reach. Changing
    // explosionRadius after this leaves the drawn circle as it was.
    circleGO->AddComponent<MeshFilter>()->SetSharedMesh(PolyMesh(explosionRadius, circleSides));
    circleGO->AddComponent<MeshRenderer>()->SetSharedMaterial(circleMaterial);
    circleGO->SetActive(false);
    circleGO->GetTransform().SetLocalPosition(Vec3(0));
}

void GrenadeBoss::Launch(const ProjectileInfo& info, std::int32_t newTargetRoleMask) {
    targetRoleMask = newTargetRoleMask;
    launched = true;
    // An engaged path is what makes Update move the grenade. With the default speed of 3 and
    // height factor of 2, a target 6 away is reached in 2 seconds, over an apex 12 above the
    // middle of the way.
    path.emplace(info.launchPoint, info.targetPosition, pathHeightMod);
}

void GrenadeBoss::Update() {
    if (!path) return;
    Transform& own = GetTransform();
    own.SetPosition(path->Tick(speed));
    own.SetEulerAngles(own.EulerAngles() + flyRotation * Time::Delta());
    if (path->Finished()) Land();
}

// Clearing the path stops the movement and the spin, and the landed flag makes later touches
// harmless, so from here the agent can stand on the grenade until the fuse ends.
void GrenadeBoss::Land() {
    landed = true;
    path.reset();
    explodeTimer = SingletonTimer::AddTimer(timeToExplode, {this, &GrenadeBoss::Explode});
    // The countdown is only a display of the fuse: without a timer manager the grenade still
    // bursts on time.
    if (UITimerManager::instance) {
        const Ref<UITimer> countdown =
            UITimerManager::AddTimer(GetTransform().Position() + axis::up * uiTimerOffset, explodeTimer);
        if (countdown) countdown->SetupVisual(false, true, false, timerColor);
    }
    if (circleGO) {
        circleGO->SetActive(true);
        Transform& circle = circleGO->GetTransform();
        circle.SetLocalScale(0);
        circle.TweenScale(1, circleGrowTime).SetEase(Ease::OutQuart);
        // The circle is a child of a grenade that has been spinning, so its rotation is reset here
        // to lie flat whatever way the grenade came to rest.
        circle.SetRotation(Quat(1, 0, 0, 0));
    }
}

void GrenadeBoss::OnTriggerEnter(Collider& other) {
    // Before launch and after landing a touch means nothing; in between, only the agent's own
    // object sets the grenade off, and walls or enemies do not.
    if (landed || !launched) return;
    if (!GameConnector::instance || !GameConnector::Player()) return;
    if (&other.GetObject() != &GameConnector::Player()->GetObject()) return;
    Explode();
}

void GrenadeBoss::Explode() {
    // The fuse and a touch in flight may both ask; the grenade bursts once.
    if (exploded) return;
    exploded = true;
    // Stops a fuse that is still running when the burst was asked for directly. In flight there is
    // no timer yet, hence the check.
    if (explodeTimer) explodeTimer->enabled = false;
    const Vec3 at = GetTransform().Position();
    if (explosionVfx) {
        const Vec3 fxAt = landed ? at + axis::up * fxUpOffset : at;
        const Ref<ParticleSystem> fx = Instantiate(explosionVfx, {.position = fxAt, .rotation = Quat(1, 0, 0, 0)});
        fx->Play();
    }
    AudioManager::PlayAtPosition(AudioManager::AudioPlace::ExplosionGrenadeBoss, at);
    for (const Ref<Collider>& reached : Physics::OverlapSphere(at, explosionRadius, explosionMask)) {
        SceneObject& object = reached->GetObject();
        if (const Ref<Breakable> prop = object.GetComponent<Breakable>()) {
            if (prop->ShouldBreak(BreakSource::FromExplosion)) {
                prop->Break(at, Normalized(prop->GetTransform().Position() - at));
            }
        }
        if (const Ref<IUnit> unit = object.GetComponent<IUnit>()) {
            // None is zero and shares no bit with a mask, so units without a role need their own
            // test to be hurt.
            if (unit->Role() == UnitRole::None || UnitsManager::HasRoleInMask(unit->Role(), targetRoleMask)) {
                unit->GetHit(damage, Normalized(unit->Position() - at));
            }
        }
    }
    Destroy(Ref<SceneObject>(&GetObject()));
}

} // namespace topfloor
