/*
 * Tests each frame whether the agent stands in the spot, then either runs the alarm timer or moves
 * the spot and blinks the camera's material, so the sweep halts while the agent is inside. Start
 * measures how the scene places the spot around the camera, and the arc movement builds on those
 * values. Past the delay, the alarm treats enemies near the camera apart from the rest. LateUpdate
 * turns camera and spot to match each other, even with the power off.
 */
#include "ai/alarm/AlertCamera.h"

#include <cmath>
#include <numbers>

#include "ai/EnemyCollection.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/guards/JohnnyFSM.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "economy/PlayerInventory.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

void AlertCamera::Describe(Fields<AlertCamera>& fields) {
    fields.Add("movePattern", &AlertCamera::movePattern);
    fields.Add("moveSpeed", &AlertCamera::moveSpeed);
    fields.Add("arcAngle", &AlertCamera::arcAngle);
    fields.Add("arcPeriod", &AlertCamera::arcPeriod);
    fields.Add("R", &AlertCamera::R);
    fields.Add("alertRadius", &AlertCamera::alertRadius);
    fields.Add("alertDelay", &AlertCamera::alertDelay);
    fields.Add("agroColor", &AlertCamera::agroColor);
    fields.Add("cameraObject", &AlertCamera::cameraObject);
    fields.Add("pointsParent", &AlertCamera::pointsParent);
    fields.Add("visionCircle", &AlertCamera::visionCircle);
    fields.Add("cameraMesh", &AlertCamera::cameraMesh);
    fields.Add("emptyMat", &AlertCamera::emptyMat);
    fields.Add("glow", &AlertCamera::glow);
    fields.Add("camPingTime", &AlertCamera::camPingTime);
}

void AlertCamera::Start() {
    Transform& spot = visionCircle->GetTransform();
    // Scales the sprite so that the drawn spot matches the radius tested in IsPlayerInside: an R
    // of 4.6077 gives a scale of about 2.
    spot.SetLocalScale(Vec3(1) * R / R_reference);
    if (cameraMesh && !cameraMesh->SharedMaterials().empty()) camMat = cameraMesh->SharedMaterials()[0];
    // A spot 3 along x and 4 along z from the camera gives dist0 5 and arc0 about 53.1 degrees.
    const Vec3 offset = spot.Position() - GetTransform().Position();
    dist0 = std::hypot(offset.x, offset.z);
    circleY0 = spot.Position().y;
    arc0 = glm::degrees(std::atan2(offset.z, offset.x));
}

bool AlertCamera::IsPlayerInside() const {
    if (!GameConnector::instance || !GameConnector::Player()) return false;
    if (PlayerInventory::instance) {
        const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
        if (stealth && !stealth->Detectable()) return false;
    }
    // Height is ignored, and the edge itself counts as outside.
    const Vec3 d = GameConnector::Player()->GetTransform().Position() - visionCircle->GetTransform().Position();
    return std::hypot(d.x, d.z) < R;
}

void AlertCamera::Update() {
    if (!active) return;
    const float delta = Time::Delta();
    const bool inside = IsPlayerInside();
    if (inside != aggroed) {
        if (inside) {
            SwitchPing(true);
            visionCircle->SetColor(agroColor);
            // The flag is cleared but alertTimer is not: with a delay of 1, 0.8 seconds inside and
            // 0.2 outside leave 0.4, so the next alarm needs just over 0.6 more.
            alerted = false;
            AudioManager::PlayAtPosition(AudioManager::AudioPlace::Projector_On,
                                         GameConnector::Player()->GetTransform().Position());
        } else {
            visionCircle->SetColor(Color(1, 1, 1, 1));
        }
    }
    aggroed = inside;
    if (inside) {
        alertTimer += delta;
        if (!alerted && alertTimer > alertDelay) AlertEnemies();
    } else {
        // It drains twice as fast as it fills.
        alertTimer = std::max(alertTimer - 2 * delta, 0.0f);
        MoveSpot(delta);
        PingUpdate(delta);
    }
}

void AlertCamera::AlertEnemies() {
    const Vec3 playerPos = GameConnector::Player()->GetTransform().Position();
    alertedEnemies.clear();
    if (EnemyCollection::instance) {
        // Reach is measured from the camera, not the spot, and obstacles do not matter.
        alertedEnemies = EnemyCollection::instance->GetEnemies(GetTransform().Position(), alertRadius, false, true);
    }
    for (const Ref<EnemyFSM>& enemy : alertedEnemies) {
        // Other enemy kinds in reach get no call here, yet stay in the list passed to
        // AlertEveryoneExcept.
        if (const Ref<JohnnyFSM> guard = enemy.As<JohnnyFSM>()) guard->HearGuranteed(playerPos);
    }
    if (AlertEnabler::instance) AlertEnabler::instance->AlertEveryoneExcept(alertedEnemies);
    alerted = true;
}

// Needs at least two points, which MoveSpot checks. With four, Points goes 0, 1, 2, 3, 2, 1, 0, 1
// and PointsCycled goes 0, 1, 2, 3, 0.
void AlertCamera::NextPoint(int count) {
    if (!reversed) {
        ++targetN;
        if (targetN >= count) {
            if (movePattern == MovePattern::PointsCycled) {
                targetN = 0;
            } else {
                reversed = true;
                targetN = count - 2;
            }
        }
    } else {
        --targetN;
        if (targetN < 0) {
            if (movePattern == MovePattern::PointsCycled) {
                targetN = count - 1;
            } else {
                reversed = false;
                targetN = 1;
            }
        }
    }
}

void AlertCamera::MoveSpot(float delta) {
    Transform& spot = visionCircle->GetTransform();
    switch (movePattern) {
        case MovePattern::Arc: {
            t += delta;
            // One full swing takes twice arcPeriod: with angle 15 and period 1 the offset is 7.5
            // degrees at 0.5 seconds, 0 at 1 and -7.5 at 1.5. At time 0 it is 0, so the sweep
            // starts at the angle the scene gave.
            const float angle =
                glm::radians(arc0 + std::sin(std::numbers::pi_v<float> * t / arcPeriod) * arcAngle * 0.5f);
            Vec3 position = GetTransform().Position() + Vec3(std::cos(angle), 0, std::sin(angle)) * dist0;
            position.y = circleY0;
            spot.SetPosition(position);
            break;
        }
        case MovePattern::Points:
        case MovePattern::PointsCycled: {
            const int count = pointsParent ? pointsParent->ChildCount() : 0;
            if (count < 2) return;
            const Vec3 target = pointsParent->Child(targetN).Position();
            Vec3 offset = target - spot.Position();
            offset.y = 0;
            // Switching targets within two steps of the point keeps the spot from stepping past
            // it; the spot stands still for that frame.
            if (Length(offset) < moveSpeed * delta * 2) {
                NextPoint(count);
                return;
            }
            Vec3 position = spot.Position() + Normalized(offset) * moveSpeed * delta;
            position.y = circleY0;
            spot.SetPosition(position);
            break;
        }
    }
}

void AlertCamera::PingUpdate(float delta) {
    camPingTimer += delta;
    // An odd nPing is the lit phase and an even one the blank: at camPingTime 3 the camera's own
    // material shows for 3 seconds and emptyMat for 0.21.
    const bool blank = nPing % 2 == 1 && camPingTimer > camPingTime;
    const bool back = nPing % 2 == 0 && camPingTimer > camPingTime * 0.07f;
    if (!blank && !back) return;
    SwitchPing(back);
    camPingTimer = 0;
    ++nPing;
}

void AlertCamera::SwitchPing(bool on) {
    if (!cameraMesh) return;
    std::vector<Ref<Material>> materials = cameraMesh->SharedMaterials();
    if (materials.empty()) return;
    materials[0] = on ? camMat : emptyMat;
    cameraMesh->SetSharedMaterials(std::move(materials));
}

void AlertCamera::LateUpdate() {
    if (!visionCircle || !cameraObject) return;
    const Vec3 d = visionCircle->GetTransform().Position() - cameraObject->Position();
    Vec3 angles = visionCircle->GetTransform().EulerAngles();
    // Only the yaw changes: d along +x gives -90, along +z gives -180.
    angles.y = -glm::degrees(std::atan2(d.z, d.x)) - 90;
    visionCircle->GetTransform().SetEulerAngles(angles);
    if (Length(d) > 0) cameraObject->SetRotation(LookRotation(d));
}

void AlertCamera::PowerOn() {
    if (active) return;
    active = true;
    if (visionCircle) visionCircle->SetEnabled(true);
    if (glow) glow->SetActive(true);
}

void AlertCamera::PowerOff() {
    if (!active) return;
    // Update does nothing while this is false, so alertTimer and the spot's place are kept until
    // power returns.
    active = false;
    if (visionCircle) visionCircle->SetEnabled(false);
    if (glow) glow->SetActive(false);
}

} // namespace topfloor
