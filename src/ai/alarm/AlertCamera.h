#pragma once

#include <vector>

#include "combat/enemy/IJammerable.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace topfloor {

class EnemyFSM;
class Material;
class MeshRenderer;
class SpriteRenderer;

/// A security camera: it sweeps a spot over the floor and, when the agent stays in it long enough, sends the guards
/// nearby straight to the agent and raises the alarm for the rest. It raises it once for each time the agent steps in.
class AlertCamera : public Behaviour, public IJammerable {
public:
    static void Describe(Fields<AlertCamera>& fields);

    enum class MovePattern { Arc, Points, PointsCycled };

    /// The spot sprite's radius at scale 1.
    static constexpr float R_reference = 2.303846597671509f;

    void JamOn() override { PowerOn(); }
    void JamOff() override { PowerOff(); }
    void PowerOn();
    void PowerOff();
    bool Active() const { return active; }
    /// Whether the agent counts as standing in the spot.
    bool IsPlayerInside() const;
    int TargetPoint() const { return targetN; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void AlertEnemies();
    void MoveSpot(float delta);
    void PingUpdate(float delta);
    void SwitchPing(bool on);
    void NextPoint(int count);

    MovePattern movePattern = MovePattern::Arc;
    float moveSpeed = 1;
    float arcAngle = 15;
    float arcPeriod = 1;
    float R = 1;
    float alertRadius = 1;
    float alertDelay = 1;
    Color agroColor{1, 0.25f, 0.2f, 1};
    Ref<Transform> cameraObject;
    Ref<Transform> pointsParent;
    Ref<SpriteRenderer> visionCircle;
    Ref<MeshRenderer> cameraMesh;
    Ref<Material> emptyMat;
    Ref<SceneObject> glow;

    Ref<Material> camMat;
    float camPingTimer = 0;
    float camPingTime = 3;
    float t = 0;
    float dist0 = 0;
    float circleY0 = 0;
    float arc0 = 0;
    int nPing = 0;
    int targetN = 0;
    bool reversed = false;
    bool aggroed = false;
    bool alerted = false;
    std::vector<Ref<EnemyFSM>> alertedEnemies;
    float alertTimer = 0;
    bool active = true;
};

} // namespace topfloor
