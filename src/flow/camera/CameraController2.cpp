/*
 * Steers the camera rig in LateUpdate in one of three modes: the menu's turn, the offer framing,
 * or following the target. Most public calls only set goals such as tarShiftDist, and the
 * following mode eases towards them over later frames. The offer and following modes share
 * curShiftDist, the current distance factor, so following picks up from the offer's distance.
 * Start must have run before StartGame, which puts the arm back at the pos0 read there.
 */
#include "flow/camera/CameraController2.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"

namespace topfloor {
namespace {

/// How far below the agent the arm sits while the main menu turns round it.
constexpr Vec3 mainMenuDrop{0, 4.3f, 0};
/// The share of the way that the offer framing covers each frame, at a camSpeed of 1.
constexpr float proposalStep = 0.05f;
/// The share of the way that the pitch covers each frame.
constexpr float pitchStep = 0.1f;

} // namespace

void CameraController2::Describe(Fields<CameraController2>& fields) {
    fields.Add("speedK", &CameraController2::speedK);
    fields.Add("smoothSpeed", &CameraController2::smoothSpeed);
    fields.Add("movementShiftSpeed", &CameraController2::movementShiftSpeed);
    fields.Add("startDistanceK", &CameraController2::startDistanceK);
    fields.Add("startDistSpeed", &CameraController2::startDistSpeed);
    fields.Add("mainmenu", &CameraController2::mainmenu);
    fields.Add("mainmenuRotSpeed", &CameraController2::mainmenuRotSpeed);
    fields.Add("mainmenuDist", &CameraController2::mainmenuDist);
    fields.Add("thirdPersonAngle", &CameraController2::thirdPersonAngle);
    fields.Add("thirdPersonShiftDistance", &CameraController2::thirdPersonShiftDistance);
    fields.Add("proposalStartShift", &CameraController2::proposalStartShift);
    fields.Add("proposalStartAng", &CameraController2::proposalStartAng);
    fields.Add("proposalStartDist", &CameraController2::proposalStartDist);
    fields.Add("proposalShopShift", &CameraController2::proposalShopShift);
    fields.Add("proposalShopAng", &CameraController2::proposalShopAng);
    fields.Add("proposalShopDist", &CameraController2::proposalShopDist);
    fields.Add("tarShift", &CameraController2::tarShift);
    fields.Require("armTransform", &CameraController2::armTransform);
    fields.Add("pivotTransform", &CameraController2::pivotTransform);
    fields.Add("thirdPerson", &CameraController2::thirdPerson);
    fields.Require("cameraObj", &CameraController2::cameraObj);
}

// Only stores the goal; UpdateFollowing does the easing, so the distance does not react while the
// menu or offer mode runs.
void CameraController2::ChangeCamDistance(float sc, float speed) {
    tarShiftDist = sc;
    distShiftSpeed = speed;
}

// The current and target factors are set together, or UpdateFollowing would ease straight back to
// the old target.
void CameraController2::ChangeCamDistance(float sc) {
    curShiftDist = tarShiftDist = sc;
    armTransform->SetLocalScale(sc * shiftDistanceMultiplier);
}

void CameraController2::ResetCamDistance(float speed) {
    distShiftSpeed = speed;
    tarShiftDist = thirdPerson ? thirdPersonShiftDistance : 1;
}

void CameraController2::StrictToAxisX() {
    axisStricted = true;
}

void CameraController2::SetProposalGameplay(float newCamSpeed, float startCamDist) {
    camSpeed = newCamSpeed;
    proposalPlacement = true;
    ChangeCamDistance(startCamDist);
}

// Undoes the offer framing, in which the arm itself was moved: the arm returns to pos0 and the
// follow point jumps to the target. Distance and pitch are not snapped to their goals;
// UpdateFollowing eases them on from the offer's values.
void CameraController2::StartGame() {
    proposalPlacement = false;
    armTransform->SetLocalPosition(pos0);
    if (target) GetTransform().SetPosition(target->Position());
    armTransform->SetLocalScale(curShiftDist);
    if (thirdPerson) {
        ang0 = thirdPersonAngle;
        tarShiftDist = thirdPersonShiftDistance;
    } else {
        tarShiftDist = 1;
    }
    distShiftSpeed = startDistSpeed;
}

void CameraController2::Start() {
    if (GameConnector::instance) player = GameConnector::Player();
    // Reached as a component, so that the camera needs nothing of the agent but its transform.
    if (const Ref<Component> body = player.As<Component>()) target = &body->GetTransform();

    // The arm's place and pitch in the scene become the rest values, so they are read before
    // anything here moves the arm.
    pos0 = armTransform->LocalPosition();
    ang0 = armTransform->EulerAngles().x;
    angX = 0;

    // Play opens at startDistanceK and eases to a factor of 1.
    distShiftSpeed = startDistSpeed;
    curShiftDist = startDistanceK;
    armTransform->SetLocalPosition(pos0);
    if (target) GetTransform().SetPosition(target->Position());
    armTransform->SetLocalScale(curShiftDist);
    tarShiftDist = 1;

    if (mainmenu) {
        armTransform->SetLocalScale(mainmenuDist);
        if (target) armTransform->SetPosition(target->Position() - mainMenuDrop);
    }
}

void CameraController2::LateUpdate() {
    // The menu is tested first, so it wins even if the offer framing has been asked for.
    if (mainmenu) {
        const Vec3 angles = armTransform->EulerAngles();
        armTransform->SetEulerAngles({angles.x, angles.y + mainmenuRotSpeed * Time::Delta(), angles.z});
    } else if (proposalPlacement) {
        UpdateProposalPlacement();
    } else {
        UpdateFollowing();
    }
}

void CameraController2::UpdateProposalPlacement() {
    const bool shop = LevelManager::instance && LevelManager::instance->IsShop();
    const Vec3 shift = shop ? proposalShopShift : proposalStartShift;
    const float angle = shop ? proposalShopAng : proposalStartAng;
    const float distance = shop ? proposalShopDist : proposalStartDist;
    // A share per frame, not per second: at a camSpeed of 1, a gap of 10 shrinks to 9.5, then to
    // 9.025.
    const float step = camSpeed * proposalStep;

    if (target) armTransform->SetPosition(Lerp(armTransform->Position(), target->Position() - shift, step));
    // Eased as three plain numbers, as the framing's angles are written.
    armTransform->SetEulerAngles(Lerp(armTransform->EulerAngles(), Vec3(angle, 0, 0), step));
    armTransform->SetLocalScale(Lerp(armTransform->LocalScale(), Vec3(distance), step));
    // Recorded so that StartGame scales the arm to this framing's distance and following eases on
    // from there.
    curShiftDist = distance;
}

void CameraController2::UpdateFollowing() {
    shiftSpeed = movementShiftSpeed * speedK.Value();

    const Vec3 angles = armTransform->EulerAngles();
    // The pitch closes a tenth of its gap each frame, so 50 heading for 40 goes to 49, then 48.1;
    // the yaw takes angX at once.
    armTransform->SetEulerAngles({Lerp(angles.x, ang0, pitchStep), angX, angles.z});

    if (target) {
        kineticShift = Lerp(kineticShift, tarShift, shiftSpeed);
        Transform& follow = GetTransform();
        const Vec3 current = follow.Position();
        // The damping speed in curVel has to survive between frames, hence a member and not a
        // local.
        const Vec3 next = SmoothDamp(current, target->Position() + kineticShift, curVel, smoothSpeed, Time::Delta());
        Vec3 move = next - current;
        // Once strict, y and z keep the values they have, so a target carried upwards no longer
        // lifts the camera.
        if (axisStricted) move = {move.x, 0, 0};
        follow.SetPosition(current + move);
    }

    // Distance is smoothed in two stages. The factor first moves by a share, so 1 heading for 1.33
    // at a speed of 0.03 becomes 1.0099; the arm's scale then damps towards that factor times the
    // multiplier. Clamp01 keeps a speed above 1 from overshooting the target.
    curShiftDist = Lerp(curShiftDist, tarShiftDist, Clamp01(distShiftSpeed));
    armTransform->SetLocalScale(SmoothDamp(armTransform->LocalScale(), Vec3(curShiftDist * shiftDistanceMultiplier),
                                           curVel2, smoothSpeed, Time::Delta()));
}

} // namespace topfloor
