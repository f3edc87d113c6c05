#pragma once

#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class Camera;
class Character;

/// The level's gameplay camera: it follows the agent from above at a fixed pitch, eases its distance towards what the
/// game asks for, frames the agent differently while an offer screen is shown, and turns slowly round it in the main
/// menu.
///
/// The rig is this transform (the follow point), the arm below it (pitch, yaw, and a uniform scale that is the
/// distance factor), the pivot further down (its local z is the distance along the arm) and the camera itself.
class CameraController2 : public SingletonMono<CameraController2> {
public:
    static void Describe(Fields<CameraController2>& fields);

    /// Eases the distance factor towards `sc`, by the fraction `speed` of the way each frame.
    void ChangeCamDistance(float sc, float speed);
    /// Sets the distance factor at once.
    void ChangeCamDistance(float sc);
    /// Eases back to the distance of ordinary play.
    void ResetCamDistance(float speed);
    /// From now on the follow point moves along world x only.
    void StrictToAxisX();
    /// Frames the agent for the offer screen; StartGame leaves that framing.
    void SetProposalGameplay(float camSpeed, float startCamDist);
    /// Leaves the offer framing and snaps onto the agent.
    void StartGame();

    float SmoothSpeed() const { return smoothSpeed; }
    void SetSmoothSpeed(float seconds) { smoothSpeed = seconds; }
    float CurrentDistance() const { return curShiftDist; }
    float TargetDistance() const { return tarShiftDist; }
    bool AxisStricted() const { return axisStricted; }

    // The arm's smoothing time, in seconds, for the position and for the distance.
    float smoothSpeed = 0.2f;

    Ref<Transform> armTransform;
    Ref<Transform> pivotTransform;
    /// What the follow point chases: the agent, or its falling body.
    Ref<Transform> target;
    bool thirdPerson = false;
    Ref<Camera> cameraObj;
    /// The pitch that the arm eases towards, in degrees.
    float ang0 = 0;
    /// The arm's yaw, in degrees; the agent's controls turn the stick by as much.
    float angX = 0;
    float shiftDistanceMultiplier = 1;
    float camSpeed = 1;
    bool proposalPlacement = false;

private:
    void Start() override;
    void LateUpdate() override;
    void UpdateProposalPlacement();
    void UpdateFollowing();

    FloatReference speedK;
    float movementShiftSpeed = 0;
    float startDistanceK = 1;
    float startDistSpeed = 0.05f;
    bool mainmenu = false;
    float mainmenuRotSpeed = 0;
    float mainmenuDist = 1;
    float thirdPersonAngle = 0;
    float thirdPersonShiftDistance = 1;
    Vec3 proposalStartShift{0};
    float proposalStartAng = 0;
    float proposalStartDist = 1;
    Vec3 proposalShopShift{0};
    float proposalShopAng = 0;
    float proposalShopDist = 1;

    Ref<Character> player;
    Vec3 curVel{0};
    Vec3 curVel2{0};
    Vec3 kineticShift{0};
    Vec3 tarShift{0};
    Vec3 pos0{0};
    float shiftSpeed = 0;
    float curShiftDist = 1;
    float tarShiftDist = 1;
    float distShiftSpeed = 0;
    bool axisStricted = false;
};

} // namespace topfloor
